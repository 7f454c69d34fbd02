// A slanted band of light across a picture.
precision mediump float;

uniform sampler2D u_texture;
uniform vec4 u_shine;  // x: where the band is, from 0 to 1; y: half its width; z: its strength
varying vec2 v_texCoord;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord);
    float away = abs(dot(v_texCoord, vec2(0.75, 0.25)) - u_shine.x);
    float light = u_shine.z * (1.0 - smoothstep(0.0, max(u_shine.y, 0.001), away));
    gl_FragColor = vec4(mix(color.rgb, vec3(color.a), light), color.a);
}
