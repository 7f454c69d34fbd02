attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_transform;
varying vec2 v_texCoord;

void main() {
    gl_Position = u_transform * a_position;
    v_texCoord = a_texCoord;
}
