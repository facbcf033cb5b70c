VARYING float facing;

void MAIN()
{
    vec3 color = mix(vec3(0.1, 0.55, 1.0), vec3(0.36, 1.0, 0.93), smoothstep(0.2, 0.7, facing));
    color = mix(color, vec3(1.0), smoothstep(0.78, 0.97, facing));
    float alpha = smoothstep(0.0, 0.7, facing);
    FRAGCOLOR = vec4(color * alpha, alpha);
}
