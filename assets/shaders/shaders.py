"""The shader files are shipped as written."""

import os

from shaders import names as N
from wp import jobs as wpjobs


def jobs(ctx):
    here = os.path.dirname(__file__)
    return [wpjobs.copy(name, os.path.join(here, name)) for name in (N.kGreyVertexShader, N.kGreyFragmentShader)]
