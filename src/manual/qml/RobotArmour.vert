VARYING vec3 paint;
VARYING vec2 glossAndGlow;

void MAIN()
{
    paint = COLOR.rgb;
    glossAndGlow = UV0;
    // Qt would otherwise multiply the tinted colour by the paint once more.
    COLOR = vec4(1.0);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
