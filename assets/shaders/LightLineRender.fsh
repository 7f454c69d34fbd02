precision mediump float;

uniform sampler2D u_texture;
uniform vec4 u_color;  // not premultiplied
varying vec2 v_texCoord;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * vec4(u_color.rgb * u_color.a, u_color.a);
}
