VARYING vec3 paint;
VARYING vec2 glossAndGlow;

// Glossy toy plastic. The surroundings are a formula, which is far cheaper in software than a light probe.
void MAIN()
{
    vec3 normal = normalize(VAR_WORLD_NORMAL);
    float facing = clamp(dot(normal, VIEW_VECTOR), 0.0, 1.0);
    float edge = (1.0 - facing) * (1.0 - facing);
    vec3 mirrored = 2.0 * facing * normal - VIEW_VECTOR;

    float lightness = dot(paint, vec3(0.3, 0.5, 0.2));
    // The dark visor takes no dye, so that a marked head keeps its face.
    float dye = tintAmount * step(0.04, lightness);
    float innerLight = tintGlow * (1.0 - tintAmount + dye);
    vec3 color = mix(paint, tint.rgb * (0.45 + 0.55 * lightness), dye);
    float glow = clamp(glossAndGlow.y, innerLight, 1.0);

    vec3 ambient = mix(vec3(0.12, 0.14, 0.24), vec3(0.27, 0.3, 0.37), 0.5 + 0.5 * normal.y);
    vec3 rim = vec3(0.1, 0.6, 0.7) * edge * edge * (0.35 + 0.65 * max(normal.x, 0.0));
    vec3 sky = vec3(0.015, 0.035, 0.09) * smoothstep(0.3, 0.6, mirrored.y - 0.3 * mirrored.x);

    BASE_COLOR = vec4(color * (1.0 - glow), 1.0);
    EMISSIVE_COLOR = mix(color * ambient + rim + sky, mix(color, tint.rgb, innerLight), glow);
}

void DIRECTIONAL_LIGHT()
{
    float lit = clamp(dot(NORMAL, TO_LIGHT_DIR) * 0.85 + 0.15, 0.0, 1.0);
    DIFFUSE += BASE_COLOR.rgb * LIGHT_COLOR * lit;
}

void SPECULAR_LIGHT()
{
    float aligned = dot(NORMAL, normalize(TO_LIGHT_DIR + VIEW_VECTOR));
    float glint = smoothstep(0.975, 1.0, aligned);
    SPECULAR += LIGHT_COLOR * glint * glint * glint * glossAndGlow.x * glossAndGlow.x * 0.7;
}
