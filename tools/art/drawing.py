"""Shared by the art generators: project paths, SVG snippets, and rendering to JPEG and MP4."""

import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PICTURES = ROOT / "assets/pictures"
SAMPLES = ROOT / "src/sim/samples"
FRAMES_PER_SECOND = 30

NAVY, PANEL, RAISED, LINE = "#070D24", "#101C44", "#1A2A5E", "#2F4A94"
CYAN, AMBER, VIOLET, GREEN, SKY, WHITE = "#5BFFEE", "#FFB13D", "#9B7BFF", "#62E58B", "#4DB2FF", "#EAF4FF"


def tag(name, content="", **attributes):
    text = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name} {text}>{content}</{name}>"


def group(*parts, **attributes):
    return tag("g", "".join(parts), **attributes)


def rect(x, y, width, height, fill, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return ellipse(x, y, radius, radius, fill, **attributes)


def path(outline, fill, **attributes):
    return tag("path", d=outline, fill=fill, **attributes)


def stroke(outline, colour, width, **attributes):
    return path(outline, "none", stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **attributes)


def polygon(points, fill, **attributes):
    return path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "z", fill, **attributes)


def gradient(name, *colours, x2=0, y2=1):
    """Evenly spaced stops, top to bottom by default. Colours may be #RRGGBBAA."""
    stops = "".join(tag("stop", offset=i / (len(colours) - 1), stop_color=c) for i, c in enumerate(colours))
    return tag("linearGradient", stops, id=name, x2=x2, y2=y2)


def glow(x, y, rx, ry, colour, opacity):
    name = "glow" + colour[1:]
    stops = "".join(tag("stop", offset=i / 10, stop_color=colour, stop_opacity=(1 - (i / 10) ** 2) ** 3)
                    for i in range(11))
    return tag("radialGradient", stops, id=name) + ellipse(x, y, rx, ry, f"url(#{name})", opacity=opacity)


def illustration(name, x, y, scale):
    """Places one of the hand-written pictures, keeping its gradient names apart from the scene's."""
    source = (PICTURES / f"{name}.svg").read_text()
    source = source.replace('id="', f'id="{name}-').replace("url(#", f"url(#{name}-")
    return group(source, transform=f"translate({x} {y}) scale({scale})")


def ease(time, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    share = min(1, max(0, (time - start) / (end - start)))
    return share * share * (3 - 2 * share)


def ffmpeg(*arguments, data=None):
    subprocess.run(["ffmpeg", "-y", "-v", "error", *map(str, arguments)], input=data, check=True)


def render_png(body, width, height):
    document = tag("svg", body, xmlns="http://www.w3.org/2000/svg", width=width, height=height)
    return subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout


def write_jpeg(target, body, width, height, quantiser=2, filters="null"):
    ffmpeg("-f", "png_pipe", "-i", "-", "-vf", f"format=yuvj444p,{filters}", "-qmin", 1, "-q:v", quantiser,
           "-bitexact", target, data=render_png(body, width, height))


def write_video(target, draw, seconds, width, height, crf, sound=None):
    """`draw` maps a time in seconds to SVG; `sound` is an ffmpeg expression of the time `t`."""
    times = [frame / FRAMES_PER_SECOND for frame in range(round(seconds * FRAMES_PER_SECOND))]
    audio = ["-f", "lavfi", "-i", f"aevalsrc='{sound}':d={seconds}", "-c:a", "aac", "-b:a", "32k"] if sound else []
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor() as pool:
        for index, png in enumerate(pool.map(lambda time: render_png(draw(time), width, height), times)):
            Path(folder, f"{index}.png").write_bytes(png)
        ffmpeg("-framerate", FRAMES_PER_SECOND, "-i", f"{folder}/%d.png", *audio,
               "-vf", "scale=out_color_matrix=bt709:flags=accurate_rnd+full_chroma_int,format=yuv420p",
               "-colorspace", "bt709", "-color_primaries", "bt709", "-color_trc", "bt709", "-color_range", "tv",
               "-c:v", "libx264", "-preset", "slow", "-crf", crf, "-movflags", "+faststart", "-bitexact", target)
