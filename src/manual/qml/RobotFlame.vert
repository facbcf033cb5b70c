VARYING float facing;

void MAIN()
{
    vec3 toCamera = normalize(CAMERA_POSITION - (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz);
    facing = dot(normalize(NORMAL_MATRIX * NORMAL), toCamera);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
