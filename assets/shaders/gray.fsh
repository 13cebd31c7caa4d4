// Draws the picture in greys (its brightness as the eye sees it), lightened a
// little so the outline stays readable; alpha and tint are kept.
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    lowp vec4 texel = texture2D(u_texture, v_texCoord);
    lowp float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    lowp float shown = mix(grey, texel.a, 0.25);
    gl_FragColor = vec4(vec3(shown), texel.a) * v_color;
}
