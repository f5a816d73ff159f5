"""Drawing helpers shared by tools/gen_images.py and tools/gen_images_art.py."""
import os
import subprocess
from functools import lru_cache

from PIL import Image, ImageColor, ImageDraw, ImageFont

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")
SS = 2  # everything is drawn at twice its size and scaled down, for smooth edges


@lru_cache(maxsize=None)
def _font_file(bold):
    pattern = ":lang=zh-cn:weight=bold" if bold else ":lang=zh-cn"
    out = subprocess.run(["fc-match", "-f", "%{file}\n%{index}", pattern],
                         check=True, capture_output=True, text=True).stdout.split("\n")
    return out[0], int(out[1] or 0)


@lru_cache(maxsize=None)
def font(size, bold=False):
    path, index = _font_file(bold)
    return ImageFont.truetype(path, int(size), index=index)


def rgba(colour, alpha=255):
    if isinstance(colour, tuple):
        return colour if len(colour) == 4 else colour + (alpha,)
    r, g, b = ImageColor.getrgb(colour)[:3]
    return (r, g, b, alpha)


def shade(colour, factor):
    """Darker (factor < 1) or lighter (factor > 1) version of a colour."""
    r, g, b, a = rgba(colour)
    if factor <= 1:
        return (int(r * factor), int(g * factor), int(b * factor), a)
    t = factor - 1
    return (int(r + (255 - r) * t), int(g + (255 - g) * t), int(b + (255 - b) * t), a)


def mix(c1, c2, t):
    a, b = rgba(c1), rgba(c2)
    return tuple(int(a[k] + (b[k] - a[k]) * t) for k in range(4))


def gradient(w, h, top, bottom, diagonal=False):
    """An RGBA picture going from `top` to `bottom` (or corner to corner)."""
    w, h = int(w), int(h)
    first = Image.new("RGBA", (w, h), rgba(top))
    second = Image.new("RGBA", (w, h), rgba(bottom))
    ramp = Image.linear_gradient("L")
    if diagonal:  # top-left to bottom-right: the mean of a vertical and a horizontal ramp
        ramp = Image.blend(ramp, ramp.transpose(Image.TRANSPOSE), 0.5)
    mask = ramp.resize((w, h), Image.BICUBIC)
    return Image.composite(second, first, mask)


def radial(w, h, colour, centre, radius):
    """A soft round glow of `colour` fading out at `radius`."""
    w, h = int(w), int(h)
    glow = Image.radial_gradient("L")  # 0 in the middle, 255 at the rim
    size = max(1, int(radius * 2))
    glow = glow.resize((size, size), Image.BICUBIC).point(lambda v: max(0, 255 - v * 255 // 181))
    mask = Image.new("L", (w, h), 0)
    mask.paste(glow, (int(centre[0] - radius), int(centre[1] - radius)))
    c = rgba(colour)
    layer = Image.new("RGBA", (w, h), c[:3] + (0,))
    alpha = mask.point(lambda v: v * c[3] // 255)
    layer.putalpha(alpha)
    return layer


def rounded_mask(w, h, r):
    mask = Image.new("L", (int(w), int(h)), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, int(w) - 1, int(h) - 1), int(r), fill=255)
    return mask


def text_center(d, centre, text, fnt, fill, stroke=0, stroke_fill=None):
    if not text:
        return
    d.text(centre, text, font=fnt, fill=rgba(fill), anchor="mm", stroke_width=int(stroke),
           stroke_fill=rgba(stroke_fill) if stroke_fill is not None else None)


def vertical_text(d, x, y, text, fnt, fill, stroke=0, stroke_fill=None, gap=1.05):
    """One character under the other, starting with its centre at (x, y)."""
    step = fnt.size * gap
    for k, ch in enumerate(text):
        text_center(d, (x, y + k * step), ch, fnt, fill, stroke, stroke_fill)


def _dithered(img, palette):
    """Maps `img` onto the colours of `palette` with dithering. The mapping
    searches a full table of 256 entries; a short palette leaves black ones
    behind its end, which the dither picks in dark areas and which the file's
    palette does not hold. Padding with copies of the first colour keeps every
    index inside the palette (a copy never wins over its original)."""
    n = len(palette.palette.palette) // 3
    entries = palette.getpalette()[:n * 3]
    palette.putpalette(entries + entries[:3] * (256 - n))
    img = img.quantize(palette=palette, dither=Image.Dither.FLOYDSTEINBERG)
    img.putpalette(entries)
    return img


def _check_palette_indices(img, rel):
    """Strict readers refuse a pixel whose index is past the end of the palette."""
    used = img.getextrema()[1]
    size = len(img.palette.palette) // 3
    if used >= size:
        raise SystemExit("%s: palette index %d beyond its %d colours" % (rel, used, size))


def save(img, rel, size, colours=None):
    """Scales down to `size` and writes assets/<rel>.png. Big pictures are
    reduced to a palette of `colours` (dithered) to keep the repo small."""
    out = os.path.join(ASSETS, rel + ".png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    img = img.resize(size, Image.LANCZOS)
    if colours:
        if img.mode == "RGBA" and img.getextrema()[3][0] == 255:
            img = img.convert("RGB")
        if img.mode == "RGBA":
            img = img.quantize(colors=colours, method=Image.Quantize.FASTOCTREE)
        else:  # pick the palette first, then map onto it with dithering: no banding
            img = _dithered(img, img.quantize(colors=colours, method=Image.Quantize.MEDIANCUT))
    if img.mode == "P":
        _check_palette_indices(img, rel)
    img.save(out, optimize=True)
    print(rel, size[0], "x", size[1], os.path.getsize(out) // 1024, "KB")
