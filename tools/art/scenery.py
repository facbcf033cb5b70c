"""Pieces of the alien landscape, as SVG. The same seed always gives the same shapes."""

import random

from drawing import WHITE, circle, ellipse, glow, gradient, group, path, polygon, rect, tag


def stars(seed, count, width, height, brightness):
    dice = random.Random(seed)
    parts = []
    for index in range(count):
        x, y = dice.uniform(0, width), dice.uniform(0, height)
        if index % 28:
            parts.append(circle(x, y, 0.9 + 1.8 * dice.random() ** 3, WHITE, opacity=dice.uniform(0.2, 0.9)))
        else:
            sparkle = path("M0-12Q1-1 12 0Q1 1 0 12Q-1 1-12 0Q-1-1 0-12z", WHITE)
            parts.append(group(glow(0, 0, 22, 22, "#9FD8FF", 0.35), sparkle,
                               transform=f"translate({x} {y}) scale({dice.uniform(0.6, 1.2)})"))
    return group(*parts, opacity=brightness)


def planet(x, y, radius, light, dark, ring=None):
    name = f"planet{x}"
    bands = [path(f"M-110 {top}q110 30 220 0v{depth}q-110 30-220 0z", WHITE, opacity=0.15)
             for top, depth in ((-82, 12), (-56, 22), (-20, 7), (2, 16), (44, 11))]
    globe = group(circle(0, 0, 100, f"url(#{name})"), *bands,
                  path("M60-110C90 20 20 90-110 70V120H120V-110z", "#0B1440", opacity=0.3),
                  clip_path=f"url(#{name}-edge)")

    def rings(sweep):
        return "".join(path(f"M{-r} 0A{r} {r * 0.24} 0 0 {sweep} {r} 0H{r - w}"
                            f"A{r - w} {(r - w) * 0.24} 0 0 {1 - sweep} {w - r} 0z", ring, opacity=opacity)
                       for r, w, opacity in ((196, 12, 0.45), (179, 30, 0.85), (145, 14, 0.35))) if ring else ""

    return group(gradient(name, light, dark, x2=0.8), tag("clipPath", circle(0, 0, 100, WHITE), id=f"{name}-edge"),
                 glow(0, 0, 190, 190, light, 0.3), rings(1), globe, rings(0),
                 transform=f"translate({x} {y}) rotate(-18) scale({radius / 100})")


def peaks(seed, width, base, tallest, lit, shade, mist):
    """A faceted range that fades into mist at its foot and stays low in the middle of the picture."""
    dice = random.Random(seed)
    name = f"peaks{seed}"
    parts = [gradient(name + "lit", lit, mist), gradient(name + "shade", shade, mist)]
    places = list(range(0, width + 100, width // 15))
    dice.shuffle(places)
    for place in places:
        x = place + dice.uniform(-40, 40)
        height = tallest * dice.uniform(0.55, 1) * min(1, 0.3 + 2 * abs(x / width - 0.5))
        half = height * dice.uniform(0.75, 1.05) + 50
        side = 1 if x < width / 2 else -1

        def corners(*shares):
            return [(x + side * across * half, base - up * height) for across, up in shares]

        shoulder = dice.uniform(0.45, 0.65)
        sunny = ((0, 1), (0.1, 0.94), (0.33, shoulder), (0.45, shoulder - 0.04), (1, 0))
        parts.append(polygon(corners(*sunny, (-1, 0), (-0.5, 0.42), (-0.3, shoulder + 0.1)), f"url(#{name}shade)"))
        parts.append(polygon(corners(*sunny, (0.2, 0), (-0.04, 0.3), (0.08, 0.5), (-0.06, 0.72)), f"url(#{name}lit)"))
    return group(*parts, rect(0, base - 1, width, 600, mist))


def crystals(x, y, scale, light, dark):
    shards = [group(path("M-12 0L-20-80L0-112L20-80L12 0z", dark), path("M0 0V-112L20-80L12 0z", light),
                    path("M-20-80L0-112L20-80L0-72z", WHITE, opacity=0.4),
                    transform=f"translate({angle / 2} 0) rotate({angle}) scale({size})")
              for angle, size in ((-32, 0.65), (28, 0.78), (-4, 1.1), (54, 0.42))]
    return group(glow(0, -45, 150, 140, light, 0.3), *shards,
                 path("M-50 12L-34-8L-10-2L12-10L40-4L56 12L6 20z", "#22397E"),
                 transform=f"translate({x} {y}) scale({scale})")
