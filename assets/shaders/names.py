"""The shaders, shipped as written."""

from wp.names import shader

kGreyVertexShader = shader("gray.vsh")
kGreyFragmentShader = shader("gray.fsh")
