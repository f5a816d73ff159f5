"""The bigger pictures of tools/gen_images.py: covers, avatars, pets, the
running figure, home pictures, wallpapers and the small glyphs on icons."""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

from gen_images_base import (
    SS, font, gradient, mix, radial, rgba, save, shade, text_center, vertical_text)


# ---------------------------------------------------------------- icon glyphs

def glyph(d, kind, w, h, index):
    """A white pictogram in the upper part of a study icon."""
    white = (255, 255, 255, 255)
    cx, cy, s = w / 2, h * 0.4, w * 0.26
    if kind == "book":
        d.polygon([(cx, cy - s * 0.5), (cx - s, cy - s * 0.75), (cx - s, cy + s * 0.6), (cx, cy + s * 0.85)],
                  fill=white)
        d.polygon([(cx, cy - s * 0.5), (cx + s, cy - s * 0.75), (cx + s, cy + s * 0.6), (cx, cy + s * 0.85)],
                  fill=(235, 242, 255, 255))
        d.line([(cx, cy - s * 0.5), (cx, cy + s * 0.85)], fill=(120, 150, 210, 255), width=3 * SS)
        for k in range(3):
            y = cy - s * 0.25 + k * s * 0.3
            d.line([(cx - s * 0.8, y), (cx - s * 0.15, y + s * 0.1)], fill=(150, 170, 220, 255), width=2 * SS)
    elif kind == "cap":
        d.polygon([(cx, cy - s * 0.7), (cx + s * 1.1, cy - s * 0.2), (cx, cy + s * 0.3), (cx - s * 1.1, cy - s * 0.2)],
                  fill=white)
        d.rectangle((cx - s * 0.6, cy, cx + s * 0.6, cy + s * 0.55), fill=(230, 250, 240, 255))
        d.line([(cx + s * 0.9, cy - s * 0.1), (cx + s * 0.9, cy + s * 0.6)], fill=white, width=3 * SS)
        d.ellipse((cx + s * 0.78, cy + s * 0.5, cx + s * 1.02, cy + s * 0.74), fill=(255, 220, 90, 255))
    else:  # case
        d.rounded_rectangle((cx - s * 0.45, cy - s * 0.75, cx + s * 0.45, cy - s * 0.3), 6 * SS,
                            outline=white, width=4 * SS)
        d.rounded_rectangle((cx - s, cy - s * 0.45, cx + s, cy + s * 0.7), 10 * SS, fill=white)
        d.rectangle((cx - s, cy, cx + s, cy + s * 0.08), fill=(240, 190, 140, 255))
        d.rounded_rectangle((cx - s * 0.18, cy - s * 0.1, cx + s * 0.18, cy + s * 0.2), 3 * SS,
                            fill=(255, 200, 60, 255))
    rnd = random.Random(index)
    for _ in range(2):  # a sparkle or two, so icons of one tab differ a little
        x, y = rnd.uniform(w * 0.12, w * 0.3), rnd.uniform(h * 0.12, h * 0.3)
        r = rnd.uniform(3, 6) * SS
        d.polygon([(x, y - r), (x + r * 0.3, y), (x, y + r), (x - r * 0.3, y)], fill=(255, 255, 255, 230))


def game_glyph(d, index, w, h):
    cx, cy, s = w / 2, h * 0.42, w * 0.25
    kind = index % 4
    if kind == 0:  # candy
        d.polygon([(cx - s * 0.6, cy), (cx - s * 1.2, cy - s * 0.5), (cx - s * 1.2, cy + s * 0.5)], fill="#ff7eb6")
        d.polygon([(cx + s * 0.6, cy), (cx + s * 1.2, cy - s * 0.5), (cx + s * 1.2, cy + s * 0.5)], fill="#ff7eb6")
        d.ellipse((cx - s * 0.7, cy - s * 0.7, cx + s * 0.7, cy + s * 0.7), fill="#ff3d8b")
        d.arc((cx - s * 0.45, cy - s * 0.45, cx + s * 0.45, cy + s * 0.45), 200, 320, fill="white", width=4 * SS)
    elif kind == 1:  # blocks
        colours = ["#ffd23f", "#3bceac", "#ee4266", "#540d6e"]
        for k, (x, y) in enumerate([(-1, 0.2), (0, 0.2), (-0.5, -0.8), (0.5, -0.8)]):
            x0, y0 = cx + x * s * 0.9, cy + y * s * 0.9
            d.rounded_rectangle((x0, y0, x0 + s * 0.85, y0 + s * 0.85), 4 * SS, fill=colours[k],
                                outline="white", width=2 * SS)
    elif kind == 2:  # star
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            r = s if k % 2 == 0 else s * 0.45
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        d.polygon(pts, fill="#ffe066", outline="white")
    else:  # dart board
        for k, c in enumerate(["#ffffff", "#e63946", "#ffffff", "#e63946"]):
            r = s * (1 - k * 0.24)
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=c)
        d.line([(cx + s * 1.1, cy - s * 1.1), (cx, cy)], fill="#333333", width=4 * SS)
        d.polygon([(cx + s * 1.1, cy - s * 1.1), (cx + s * 0.8, cy - s * 1.15), (cx + s * 1.15, cy - s * 0.8)],
                  fill="#2a9d8f")


def sky_icon(d, kind, w, h):
    cx, cy = w / 2, h / 2
    if kind == "night":
        r = w * 0.34
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill="#fff4c2")
        d.ellipse((cx - r * 0.45, cy - r * 1.15, cx + r * 1.35, cy + r * 0.65), fill=(0, 0, 0, 0))
        for x, y, s in [(0.72, 0.28, 9), (0.82, 0.55, 6), (0.62, 0.78, 7)]:
            _star(d, w * x, h * y, s * SS, "#ffe680")
        return
    rising = kind == "morning"
    sun = "#ffb347" if rising else "#ffd23f"
    r = w * (0.24 if rising else 0.27)
    sy = h * 0.6 if rising else cy
    for k in range(12):
        a = math.pi * 2 * k / 12
        if rising and math.sin(a) > 0.1:
            continue
        x1, y1 = cx + math.cos(a) * r * 1.3, sy + math.sin(a) * r * 1.3
        x2, y2 = cx + math.cos(a) * r * 1.75, sy + math.sin(a) * r * 1.75
        d.line([(x1, y1), (x2, y2)], fill=sun, width=6 * SS)
    d.ellipse((cx - r, sy - r, cx + r, sy + r), fill=sun, outline="#ff8c1a", width=3 * SS)
    if rising:
        d.rectangle((0, sy + 2 * SS, w, h), fill=(0, 0, 0, 0))
        d.rounded_rectangle((w * 0.12, sy, w * 0.88, sy + 8 * SS), 4 * SS, fill="#ff8c1a")
        d.rounded_rectangle((w * 0.25, sy + 16 * SS, w * 0.75, sy + 22 * SS), 3 * SS, fill="#ffb347")


def _star(d, x, y, r, colour):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.42
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    d.polygon(pts, fill=colour)


# ---------------------------------------------------------------- people

def avatar(path, male):
    w = h = 512 * SS
    bg = ("#4d7cf0", "#a6c8ff") if male else ("#f06f9b", "#ffd0e0")
    img = gradient(w, h, bg[1], bg[0])
    img.alpha_composite(radial(w, h, (255, 255, 255, 90), (w * 0.5, h * 0.4), w * 0.45))
    d = ImageDraw.Draw(img)
    skin, hair = "#ffe0c7", ("#2b2b3a" if male else "#5a2e2e")
    shirt = "#2e4fa8" if male else "#ffffff"
    cx = w / 2
    if not male:  # long hair behind the head
        d.rounded_rectangle((cx - 150 * SS, 130 * SS, cx + 150 * SS, 430 * SS), 120 * SS, fill=hair)
    d.ellipse((cx - 190 * SS, 360 * SS, cx + 190 * SS, 640 * SS), fill=shirt)  # shoulders
    if not male:
        d.polygon([(cx - 60 * SS, 380 * SS), (cx, 440 * SS), (cx + 60 * SS, 380 * SS)], fill="#f06f9b")
    else:
        d.polygon([(cx - 45 * SS, 370 * SS), (cx, 430 * SS), (cx + 45 * SS, 370 * SS)], fill="#ffffff")
        d.polygon([(cx - 10 * SS, 395 * SS), (cx + 10 * SS, 395 * SS), (cx, 470 * SS)], fill="#d94848")
    d.rectangle((cx - 34 * SS, 300 * SS, cx + 34 * SS, 380 * SS), fill=shade(skin, 0.92))  # neck
    d.ellipse((cx - 120 * SS, 110 * SS, cx + 120 * SS, 360 * SS), fill=skin)  # face
    if male:
        d.chord((cx - 128 * SS, 88 * SS, cx + 128 * SS, 290 * SS), 180, 360, fill=hair)
        # A spiky fringe swept to one side, and short sideburns.
        fringe = [(cx - 126 * SS, 186 * SS)]
        for k in range(7):
            x = cx - 126 * SS + k * 36 * SS
            fringe += [(x + 18 * SS, (236 - k * 5) * SS), (x + 36 * SS, 186 * SS)]
        fringe.append((cx + 126 * SS, 160 * SS))
        d.polygon(fringe, fill=hair)
        for side in (-1, 1):
            x = cx + side * 116 * SS
            d.rectangle((min(x, x - side * 16 * SS), 180 * SS, max(x, x - side * 16 * SS), 250 * SS), fill=hair)
    else:
        d.chord((cx - 130 * SS, 96 * SS, cx + 130 * SS, 310 * SS), 180, 360, fill=hair)
        d.pieslice((cx - 130 * SS, 120 * SS, cx + 40 * SS, 290 * SS), 180, 270, fill=hair)
        d.ellipse((cx + 70 * SS, 100 * SS, cx + 130 * SS, 160 * SS), fill="#ff9ec4")  # hair clip
    for ex in (-48, 48):  # eyes with a highlight
        x = cx + ex * SS
        d.ellipse((x - 16 * SS, 225 * SS, x + 16 * SS, 265 * SS), fill="#2b2b3a")
        d.ellipse((x - 6 * SS, 232 * SS, x + 4 * SS, 244 * SS), fill="white")
    d.arc((cx - 36 * SS, 270 * SS, cx + 36 * SS, 320 * SS), 20, 160, fill="#c0504d", width=5 * SS)
    blush = (255, 140, 160, 110)
    for ex in (-80, 80):
        x = cx + ex * SS
        d.ellipse((x - 22 * SS, 272 * SS, x + 22 * SS, 292 * SS), fill=blush)
    save(img, path, (512, 512))


def runner_frame(path, phase):
    """A little artist running with a pen; six phases make one stride."""
    w, h = 160 * SS, 200 * SS
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    a = math.sin((phase + 1 / 12) * math.pi * 2)  # six distinct poses
    bob = abs(math.cos((phase + 1 / 12) * math.pi * 2)) * 8 * SS
    hip = (w * 0.5, h * 0.62 - bob)
    neck = (w * 0.56, h * 0.36 - bob)
    limb = 12 * SS
    dark, light = "#2d3a6b", "#4d6ed8"

    def seg(p, ang, ln):
        return (p[0] + math.sin(ang) * ln, p[1] + math.cos(ang) * ln)

    # Far leg and arm first, in the darker colour.
    for sign, colour in ((-1, dark), (1, light)):
        thigh = sign * a * 0.8
        knee = seg(hip, thigh, 34 * SS)
        foot = seg(knee, thigh - 0.6 - max(0, sign * a) * 0.6, 34 * SS)
        d.line([hip, knee, foot], fill=colour, width=limb, joint="curve")
        d.ellipse((foot[0] - 8 * SS, foot[1] - 6 * SS, foot[0] + 12 * SS, foot[1] + 6 * SS), fill=colour)
        arm = -sign * a * 0.9
        elbow = seg(neck, arm, 28 * SS)
        hand = seg(elbow, arm + 1.2, 24 * SS)
        d.line([neck, elbow, hand], fill=colour, width=limb - 2 * SS, joint="curve")
        if sign == 1:  # the pen
            d.line([hand, (hand[0] + 14 * SS, hand[1] - 14 * SS)], fill="#ffb703", width=5 * SS)
    d.line([hip, neck], fill="#ff6b6b", width=26 * SS)  # shirt
    hx, hy = neck[0] + 6 * SS, neck[1] - 26 * SS
    d.ellipse((hx - 22 * SS, hy - 22 * SS, hx + 22 * SS, hy + 22 * SS), fill="#ffe0c7", outline=dark,
              width=3 * SS)
    d.chord((hx - 24 * SS, hy - 26 * SS, hx + 24 * SS, hy + 14 * SS), 160, 360, fill="#2b2b3a")
    d.ellipse((hx + 8 * SS, hy - 2 * SS, hx + 14 * SS, hy + 6 * SS), fill="#2b2b3a")
    save(img, path, (160, 200))


def pet(path, body, belly, ears, index):
    """A round little helper with big eyes; the ears tell them apart."""
    w, h = 600 * SS // 2, 800 * SS // 2
    s = 0.5 * SS  # units below are in the 600x800 frame
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx, cy = w / 2, h * 0.58
    outline = shade(body, 0.55)
    rx, ry = 230 * s, 250 * s

    if ears == "bunny":
        for ex in (-1, 1):
            x = cx + ex * 95 * s
            d.ellipse((x - 45 * s, cy - 470 * s, x + 45 * s, cy - 150 * s), fill=body, outline=outline, width=int(6 * s))
            d.ellipse((x - 22 * s, cy - 420 * s, x + 22 * s, cy - 190 * s), fill="#ffc2d4")
    elif ears in ("cat", "fox"):
        for ex in (-1, 1):
            x = cx + ex * 130 * s
            tip = (x + ex * 30 * s, cy - 360 * s)
            d.polygon([(x - 80 * s, cy - 170 * s), tip, (x + 80 * s, cy - 170 * s)], fill=body, outline=outline)
            d.polygon([(x - 40 * s, cy - 190 * s), (tip[0], tip[1] + 60 * s), (x + 40 * s, cy - 190 * s)],
                      fill=belly)
    if ears == "fox" or ears == "cat":  # tail
        d.ellipse((cx + 150 * s, cy + 20 * s, cx + 330 * s, cy + 140 * s), fill=body, outline=outline,
                  width=int(6 * s))
        if ears == "fox":
            d.ellipse((cx + 270 * s, cy + 40 * s, cx + 335 * s, cy + 110 * s), fill="white")

    d.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill=body, outline=outline, width=int(8 * s))
    d.ellipse((cx - 140 * s, cy + 10 * s, cx + 140 * s, cy + 230 * s), fill=belly)
    if ears == "chick":
        d.polygon([(cx - 20 * s, cy - ry + 10 * s), (cx, cy - ry - 70 * s), (cx + 25 * s, cy - ry + 10 * s)],
                  fill=body, outline=outline)
        d.ellipse((cx - 28 * s, cy + 150 * s, cx + 28 * s, cy + 206 * s), fill="#f4c20d", outline="#b88a00",
                  width=int(5 * s))  # the bell
        d.line([(cx - 28 * s, cy + 178 * s), (cx + 28 * s, cy + 178 * s)], fill="#b88a00", width=int(4 * s))
    for ex in (-1, 1):  # eyes
        x, y = cx + ex * 85 * s, cy - 60 * s
        d.ellipse((x - 42 * s, y - 50 * s, x + 42 * s, y + 50 * s), fill="#26212e")
        d.ellipse((x - 24 * s, y - 34 * s, x + 2 * s, y - 6 * s), fill="white")
        d.ellipse((x + 8 * s, y + 12 * s, x + 22 * s, y + 26 * s), fill="white")
        d.ellipse((x + ex * 40 * s - 30 * s, y + 50 * s, x + ex * 40 * s + 30 * s, y + 78 * s),
                  fill=(255, 120, 150, 120))
    if ears == "chick":
        d.polygon([(cx - 34 * s, cy + 10 * s), (cx + 34 * s, cy + 10 * s), (cx, cy + 46 * s)], fill="#ff9f1c")
    else:
        d.arc((cx - 40 * s, cy - 10 * s, cx, cy + 30 * s), 0, 180, fill=outline, width=int(6 * s))
        d.arc((cx, cy - 10 * s, cx + 40 * s, cy + 30 * s), 0, 180, fill=outline, width=int(6 * s))
    for ex in (-1, 1):  # little paws
        x = cx + ex * 120 * s
        d.ellipse((x - 50 * s, cy + 200 * s, x + 50 * s, cy + 260 * s), fill=body, outline=outline, width=int(6 * s))
    # Each one holds its drawing tool: pen, brush, pencil, tablet stylus.
    tool = ["#ff5d8f", "#2d2d2d", "#ffb703", "#3a86ff"][index % 4]
    d.line([(cx - 170 * s, cy + 150 * s), (cx - 250 * s, cy - 10 * s)], fill=tool, width=int(22 * s))
    d.polygon([(cx - 250 * s, cy - 10 * s), (cx - 262 * s, cy - 48 * s), (cx - 232 * s, cy - 22 * s)], fill="#333")
    save(img, path, (600, 800))


# ---------------------------------------------------------------- covers

def cover(path, title, c1, c2, motif, index):
    w, h = 600 * SS, 800 * SS
    img = gradient(w, h, c1, c2)
    rnd = random.Random(index * 7 + 3)
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    light = (255, 255, 255)
    _MOTIFS[motif](d, w, h, rnd, c1, c2)
    img.alpha_composite(layer)
    img.alpha_composite(radial(w, h, (255, 255, 255, 60), (w * 0.7, h * 0.3), w * 0.6))
    d = ImageDraw.Draw(img)
    # Title band at the bottom, the title large with a dark rim.
    band = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(band).rectangle((0, h * 0.7, w, h), fill=(0, 0, 0, 110))
    img.alpha_composite(band.filter(ImageFilter.GaussianBlur(30 * SS)))
    d = ImageDraw.Draw(img)
    size = min(104, int(520 / max(4, len(title)))) * SS
    text_center(d, (w / 2, h * 0.82), title, font(size, bold=True), light,
                stroke=6 * SS, stroke_fill=shade(c2, 0.35) if _dark(c1) else shade(c1, 0.4))
    text_center(d, (w / 2, h * 0.93), "漫途文库 · 第一卷", font(26 * SS), (255, 255, 255, 220))
    d.rounded_rectangle((28 * SS, 28 * SS, 128 * SS, 72 * SS), 10 * SS, fill=(255, 255, 255, 210))
    text_center(d, (78 * SS, 50 * SS), "连载", font(26 * SS, bold=True), c1 if not _light(c1) else c2)
    d.rectangle((10 * SS, 10 * SS, w - 10 * SS, h - 10 * SS), outline=(255, 255, 255, 140), width=3 * SS)
    save(img, path, (600, 800), colours=200)


def _dark(c):
    r, g, b, _ = rgba(c)
    return r * 0.3 + g * 0.59 + b * 0.11 < 110


def _light(c):
    r, g, b, _ = rgba(c)
    return r * 0.3 + g * 0.59 + b * 0.11 > 200


def _stars(d, w, h, rnd, c1, c2):
    for _ in range(140):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h * 0.75), rnd.uniform(1, 4) * SS
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, rnd.randint(120, 255)))
    r = w * 0.3
    d.ellipse((w * 0.55 - r, h * 0.32 - r, w * 0.55 + r, h * 0.32 + r), fill=(255, 190, 120, 230))
    d.ellipse((w * 0.55 - r * 1.6, h * 0.32 - r * 0.25, w * 0.55 + r * 1.6, h * 0.32 + r * 0.25),
              outline=(255, 230, 200, 200), width=6 * SS)
    d.polygon([(w * 0.12, h * 0.62), (w * 0.2, h * 0.55), (w * 0.24, h * 0.6)], fill=(255, 255, 255, 230))


def _sakura(d, w, h, rnd, c1, c2):
    for _ in range(60):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.8)
        r = rnd.uniform(10, 26) * SS
        a = rnd.uniform(0, math.pi)
        pts = [(x + math.cos(a + k * math.pi / 2) * r * (1 if k % 2 == 0 else 0.55),
                y + math.sin(a + k * math.pi / 2) * r * (1 if k % 2 == 0 else 0.55)) for k in range(4)]
        d.polygon(pts, fill=(255, 255, 255, rnd.randint(140, 230)))
    d.rounded_rectangle((w * 0.2, h * 0.38, w * 0.8, h * 0.68), 16 * SS, fill=(255, 255, 255, 200))
    d.rectangle((w * 0.2, h * 0.38, w * 0.8, h * 0.45), fill=(240, 90, 130, 230))
    for k in range(3):
        x = w * (0.26 + k * 0.18)
        d.rectangle((x, h * 0.5, x + w * 0.13, h * 0.64), fill=(170, 220, 255, 220))


def _city(d, w, h, rnd, c1, c2):
    x = 0
    while x < w:
        bw, bh = rnd.uniform(60, 130) * SS, rnd.uniform(h * 0.2, h * 0.55)
        d.rectangle((x, h * 0.75 - bh, x + bw, h), fill=(20, 24, 34, 220))
        for wy in range(int(h * 0.75 - bh + 20 * SS), int(h * 0.72), int(28 * SS)):
            for wx in range(int(x + 12 * SS), int(x + bw - 12 * SS), int(24 * SS)):
                if rnd.random() < 0.35:
                    d.rectangle((wx, wy, wx + 10 * SS, wy + 14 * SS), fill=(255, 214, 120, 230))
        x += bw + 6 * SS
    for k in range(5):
        y = h * (0.2 + k * 0.1)
        d.rounded_rectangle((-40 * SS, y, w + 40 * SS, y + 30 * SS), 15 * SS, fill=(220, 230, 240, 50))
    d.ellipse((w * 0.65, h * 0.1, w * 0.85, h * 0.1 + w * 0.2), fill=(255, 250, 230, 200))


def _mecha(d, w, h, rnd, c1, c2):
    for k in range(-4, 12):
        x = k * 90 * SS
        d.polygon([(x, 0), (x + 40 * SS, 0), (x - h * 0.4, h), (x - h * 0.4 - 40 * SS, h)],
                  fill=(255, 255, 255, 28))
    cx, cy, r = w / 2, h * 0.38, w * 0.28
    pts = [(cx + r * math.cos(math.pi / 3 * k), cy + r * math.sin(math.pi / 3 * k)) for k in range(6)]
    d.polygon(pts, outline=(255, 230, 200, 230), width=8 * SS)
    d.rectangle((cx - 70 * SS, cy - 40 * SS, cx + 70 * SS, cy + 60 * SS), fill=(60, 60, 70, 240))
    d.rectangle((cx - 50 * SS, cy - 10 * SS, cx + 50 * SS, cy + 10 * SS), fill=(120, 240, 255, 255))
    d.polygon([(cx - 70 * SS, cy - 40 * SS), (cx - 100 * SS, cy - 110 * SS), (cx - 40 * SS, cy - 40 * SS)],
              fill=(230, 230, 240, 240))
    d.polygon([(cx + 70 * SS, cy - 40 * SS), (cx + 100 * SS, cy - 110 * SS), (cx + 40 * SS, cy - 40 * SS)],
              fill=(230, 230, 240, 240))


def _mountain(d, w, h, rnd, c1, c2):
    for layer in range(4):
        base = h * (0.45 + layer * 0.09)
        pts = [(0, h)]
        x = -50 * SS
        while x < w + 100 * SS:
            pts.append((x, base - rnd.uniform(40, 160) * SS / (1 + layer * 0.4)))
            x += rnd.uniform(80, 150) * SS
        pts.append((w, h))
        tone = mix(c1, (10, 40, 40), 0.2 + layer * 0.2)
        d.polygon(pts, fill=tone[:3] + (200,))
    d.ellipse((w * 0.62, h * 0.12, w * 0.82, h * 0.12 + w * 0.2), fill=(255, 240, 200, 230))
    for k in range(3):  # cranes
        x, y = w * (0.2 + k * 0.12), h * (0.2 + k * 0.04)
        d.line([(x - 20 * SS, y), (x, y + 8 * SS), (x + 20 * SS, y)], fill=(255, 255, 255, 230), width=4 * SS)


def _radio(d, w, h, rnd, c1, c2):
    cx, cy = w / 2, h * 0.42
    for k in range(8):
        r = (60 + k * 45) * SS
        d.arc((cx - r, cy - r, cx + r, cy + r), 200, 340, fill=(180, 160, 255, 200 - k * 20), width=6 * SS)
    d.rounded_rectangle((cx - 120 * SS, cy, cx + 120 * SS, cy + 150 * SS), 24 * SS, fill=(255, 120, 90, 240))
    d.ellipse((cx - 95 * SS, cy + 30 * SS, cx - 5 * SS, cy + 120 * SS), fill=(40, 30, 60, 255))
    for k in range(3):
        y = cy + (40 + k * 28) * SS
        d.rectangle((cx + 20 * SS, y, cx + 95 * SS, y + 10 * SS), fill=(255, 230, 200, 255))
    d.line([(cx + 60 * SS, cy), (cx + 120 * SS, cy - 90 * SS)], fill=(255, 230, 200, 255), width=5 * SS)
    for _ in range(60):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h * 0.7), rnd.uniform(1, 3) * SS
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, 180))


def _ball(d, w, h, rnd, c1, c2):
    for k in range(14):  # speed lines
        y = rnd.uniform(h * 0.1, h * 0.65)
        d.line([(0, y), (rnd.uniform(w * 0.3, w * 0.7), y)], fill=(255, 255, 255, 80), width=int(rnd.uniform(3, 9) * SS))
    cx, cy, r = w * 0.6, h * 0.38, w * 0.24
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(255, 140, 40, 255), outline=(90, 30, 0, 255), width=6 * SS)
    d.line([(cx - r, cy), (cx + r, cy)], fill=(90, 30, 0, 255), width=5 * SS)
    d.line([(cx, cy - r), (cx, cy + r)], fill=(90, 30, 0, 255), width=5 * SS)
    d.arc((cx - r * 1.6, cy - r, cx - r * 0.4, cy + r), -60, 60, fill=(90, 30, 0, 255), width=5 * SS)
    d.arc((cx + r * 0.4, cy - r, cx + r * 1.6, cy + r), 120, 240, fill=(90, 30, 0, 255), width=5 * SS)


def _cat(d, w, h, rnd, c1, c2):
    cx, cy, r = w / 2, h * 0.42, w * 0.22
    d.ellipse((cx - r * 1.3, cy + r * 0.4, cx + r * 1.3, cy + r * 2.2), fill=(70, 45, 30, 230))
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(70, 45, 30, 240))
    for ex in (-1, 1):
        d.polygon([(cx + ex * r * 0.9, cy - r * 0.3), (cx + ex * r * 0.8, cy - r * 1.35),
                   (cx + ex * r * 0.2, cy - r * 0.85)], fill=(70, 45, 30, 240))
        d.ellipse((cx + ex * r * 0.4 - 14 * SS, cy - 16 * SS, cx + ex * r * 0.4 + 14 * SS, cy + 16 * SS),
                  fill=(255, 220, 100, 255))
    d.rounded_rectangle((w * 0.1, h * 0.64, w * 0.38, h * 0.7), 8 * SS, fill=(255, 255, 255, 200))
    d.rounded_rectangle((w * 0.16, h * 0.57, w * 0.32, h * 0.645), 10 * SS, fill=(255, 255, 255, 230))
    for k in range(3):  # steam
        x = w * (0.19 + k * 0.05)
        d.arc((x - 10 * SS, h * 0.48, x + 10 * SS, h * 0.55), 90, 270, fill=(255, 255, 255, 200), width=3 * SS)


def _slash(d, w, h, rnd, c1, c2):
    d.polygon([(w * 0.05, h * 0.7), (w * 0.95, h * 0.05), (w, h * 0.1), (w * 0.12, h * 0.72)],
              fill=(255, 250, 220, 220))
    for k in range(6):
        x = w * rnd.uniform(0.1, 0.9)
        d.polygon([(x, h * 0.65), (x + 30 * SS, h * 0.2), (x + 40 * SS, h * 0.22), (x + 12 * SS, h * 0.66)],
                  fill=(255, 255, 255, 60))
    cx, cy = w * 0.3, h * 0.3
    for k in range(12):  # a coiled dragon made of scales
        a = k * 0.55
        r = (30 + k * 9) * SS
        x, y = cx + math.cos(a) * r, cy + math.sin(a) * r
        s = (26 - k) * SS
        d.ellipse((x - s, y - s, x + s, y + s), fill=(140, 20, 40, 220), outline=(255, 210, 90, 230), width=3 * SS)


def _letter(d, w, h, rnd, c1, c2):
    cx, cy = w / 2, h * 0.42
    d.rectangle((cx - 170 * SS, cy - 100 * SS, cx + 170 * SS, cy + 120 * SS), fill=(255, 255, 255, 240),
                outline=(90, 150, 200, 255), width=4 * SS)
    d.line([(cx - 170 * SS, cy - 100 * SS), (cx, cy + 20 * SS), (cx + 170 * SS, cy - 100 * SS)],
           fill=(90, 150, 200, 255), width=4 * SS)
    d.rectangle((cx + 100 * SS, cy - 85 * SS, cx + 150 * SS, cy - 30 * SS), fill=(240, 100, 100, 255))
    r = 60 * SS  # a clock face above the envelope
    x, y = cx - 150 * SS, cy - 190 * SS
    d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 250, 235, 240), outline=(90, 120, 170, 255), width=5 * SS)
    d.line([(x, y), (x, y - r * 0.7)], fill=(60, 80, 120, 255), width=5 * SS)
    d.line([(x, y), (x + r * 0.5, y)], fill=(60, 80, 120, 255), width=5 * SS)
    for _ in range(12):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.7)
        d.ellipse((x - 30 * SS, y - 12 * SS, x + 30 * SS, y + 12 * SS), fill=(255, 255, 255, 120))


_MOTIFS = {"stars": _stars, "sakura": _sakura, "city": _city, "mecha": _mecha, "mountain": _mountain,
           "radio": _radio, "ball": _ball, "cat": _cat, "slash": _slash, "letter": _letter}


# ---------------------------------------------------------------- home, wallpaper

def home(path, warm):
    """The artist's room: window, desk with a drawing tablet, shelf, plant."""
    s = 1.0  # units below are pixels of the 1080x1920 picture
    w, h = int(1080 * s), int(1920 * s)
    wall = ("#ffe3e8", "#f7c1cf") if warm else ("#dfe9f7", "#b5c9e8")
    floor = ("#d9a57a", "#b07a52") if warm else ("#9aa7b8", "#6f7d91")
    img = gradient(w, h, wall[0], wall[1])
    d = ImageDraw.Draw(img)
    fy = h * 0.68
    img.paste(gradient(w, h - fy, floor[0], floor[1]), (0, int(fy)))
    d = ImageDraw.Draw(img)
    for k in range(0, w, int(90 * s)):  # floor boards
        d.line([(k, fy), (k - 60 * s, h)], fill=shade(floor[1], 0.85), width=2)
    # Window with sky and clouds.
    wx0, wy0, wx1, wy1 = w * 0.12, h * 0.12, w * 0.58, h * 0.38
    img.paste(gradient(wx1 - wx0, wy1 - wy0, "#7ec8f5", "#d8f0ff"), (int(wx0), int(wy0)))
    d = ImageDraw.Draw(img)
    for cx, cy, r in [(0.25, 0.18, 40), (0.31, 0.17, 50), (0.45, 0.27, 36), (0.5, 0.26, 44)]:
        d.ellipse((w * cx - r * s, h * cy - r * s * 0.6, w * cx + r * s, h * cy + r * s * 0.6), fill="white")
    frame = "#ffffff" if warm else "#f4f7fb"
    d.rectangle((wx0, wy0, wx1, wy1), outline=frame, width=int(18 * s))
    d.line([((wx0 + wx1) / 2, wy0), ((wx0 + wx1) / 2, wy1)], fill=frame, width=int(12 * s))
    d.line([(wx0, (wy0 + wy1) / 2), (wx1, (wy0 + wy1) / 2)], fill=frame, width=int(12 * s))
    curtain = "#ff8fab" if warm else "#5c7fc7"
    d.rectangle((wx0 - 40 * s, wy0 - 30 * s, wx0 + 30 * s, wy1 + 60 * s), fill=curtain)
    d.rectangle((wx1 - 30 * s, wy0 - 30 * s, wx1 + 40 * s, wy1 + 60 * s), fill=curtain)
    # Shelf with books.
    sx0, sy0 = w * 0.66, h * 0.14
    rnd = random.Random(7 if warm else 8)
    for row in range(3):
        y = sy0 + row * 150 * s
        d.rectangle((sx0, y + 120 * s, w * 0.95, y + 134 * s), fill="#8b5e3c")
        x = sx0 + 10 * s
        while x < w * 0.93:
            bw = rnd.uniform(18, 34) * s
            bh = rnd.uniform(80, 118) * s
            colour = rnd.choice(["#e76f51", "#2a9d8f", "#e9c46a", "#264653", "#f4a261", "#8d5bd6", "#ef476f"])
            d.rectangle((x, y + 120 * s - bh, x + bw, y + 120 * s), fill=colour)
            x += bw + 4 * s
    # Poster of the artist's first comic.
    d.rectangle((w * 0.2, h * 0.42, w * 0.42, h * 0.58), fill="#ffffff")
    d.rectangle((w * 0.215, h * 0.428, w * 0.405, h * 0.55), fill="#ffb703" if warm else "#3a86ff")
    text_center(d, (w * 0.31, h * 0.49), "梦", font(70 * s, bold=True), "white")
    # Desk, monitor with a drawing, tablet and lamp.
    dy = h * 0.62
    d.rectangle((w * 0.08, dy, w * 0.92, dy + 30 * s), fill="#a0522d" if warm else "#5b4636")
    d.rectangle((w * 0.12, dy + 30 * s, w * 0.16, h * 0.86), fill="#7a3e1d" if warm else "#453427")
    d.rectangle((w * 0.84, dy + 30 * s, w * 0.88, h * 0.86), fill="#7a3e1d" if warm else "#453427")
    mx0, my0, mx1, my1 = w * 0.42, dy - 260 * s, w * 0.78, dy - 50 * s
    d.rounded_rectangle((mx0, my0, mx1, my1), int(12 * s), fill="#222831")
    d.rectangle((mx0 + 12 * s, my0 + 12 * s, mx1 - 12 * s, my1 - 12 * s), fill="#fdfcf7")
    d.ellipse((mx0 + 60 * s, my0 + 40 * s, mx0 + 140 * s, my0 + 120 * s), outline="#444", width=int(4 * s))
    d.line([(mx0 + 100 * s, my0 + 120 * s), (mx0 + 100 * s, my0 + 170 * s)], fill="#444", width=int(4 * s))
    d.rectangle((mx0 + 170 * s, my0 + 40 * s, mx1 - 30 * s, my1 - 40 * s), outline="#999", width=int(3 * s))
    d.rectangle(((mx0 + mx1) / 2 - 14 * s, my1, (mx0 + mx1) / 2 + 14 * s, dy), fill="#393e46")
    d.rounded_rectangle((w * 0.24, dy - 24 * s, w * 0.4, dy), int(8 * s), fill="#30475e")
    d.line([(w * 0.3, dy - 40 * s), (w * 0.36, dy - 14 * s)], fill="#ffd166", width=int(6 * s))
    lx = w * 0.84
    d.line([(lx, dy), (lx - 30 * s, dy - 140 * s), (lx - 90 * s, dy - 180 * s)], fill="#555", width=int(8 * s))
    d.polygon([(lx - 130 * s, dy - 150 * s), (lx - 90 * s, dy - 210 * s), (lx - 50 * s, dy - 160 * s)],
              fill="#ffd166")
    img.alpha_composite(radial(w, h, (255, 240, 170, 90), (lx - 90 * s, dy - 120 * s), 220 * s))
    d = ImageDraw.Draw(img)
    # Chair and plant.
    d.rounded_rectangle((w * 0.46, h * 0.7, w * 0.7, h * 0.76), int(20 * s), fill="#ff6f91" if warm else "#4f6d7a")
    d.rectangle((w * 0.57, h * 0.76, w * 0.59, h * 0.86), fill="#333")
    d.rounded_rectangle((w * 0.49, h * 0.58 + 130 * s, w * 0.67, h * 0.71), int(20 * s),
                        fill="#ff8fab" if warm else "#6a8ea0")
    d.polygon([(w * 0.06, h * 0.82), (w * 0.16, h * 0.82), (w * 0.14, h * 0.9), (w * 0.08, h * 0.9)], fill="#c8553d")
    for k in range(7):
        a = -math.pi / 2 + (k - 3) * 0.35
        x, y = w * 0.11, h * 0.82
        d.ellipse((x + math.cos(a) * 90 * s - 22 * s, y + math.sin(a) * 110 * s - 40 * s,
                   x + math.cos(a) * 90 * s + 22 * s, y + math.sin(a) * 110 * s + 40 * s), fill="#3a9d5d")
    if warm:  # a sleeping cat on the rug
        d.ellipse((w * 0.2, h * 0.9, w * 0.8, h * 0.97), fill="#f6bd60")
        d.ellipse((w * 0.56, h * 0.86, w * 0.7, h * 0.92), fill="#e07a5f")
        d.ellipse((w * 0.62, h * 0.84, w * 0.72, h * 0.9), fill="#e07a5f")
    else:
        d.ellipse((w * 0.2, h * 0.9, w * 0.8, h * 0.97), fill="#84a59d")
        d.rectangle((w * 0.6, h * 0.86, w * 0.74, h * 0.92), fill="#f28482")
    save(img, path, (1080, 1920), colours=128)


def _moon(img, cx, cy, r):
    """A full moon lit from the upper left: a soft halo, a disc that darkens
    towards its lower-right rim, soft grey seas and a few craters. Drawn at
    four times its size on its own square, so the rim comes out smooth."""
    img.alpha_composite(radial(img.width, img.height, (255, 238, 190, 60), (cx, cy), r * 2.6))
    img.alpha_composite(radial(img.width, img.height, (255, 244, 214, 70), (cx, cy), r * 1.45))
    k = 4
    size = int(r * 2 * k) + 2 * k
    c = size / 2
    R = r * k
    # Light falls off from a point up and to the left of the centre...
    light = Image.radial_gradient("L").resize((int(R * 3.2),) * 2, Image.BICUBIC)
    shading = Image.new("L", (size, size), 255)
    shading.paste(light, (int(c - R * 0.45 - R * 1.6), int(c - R * 0.45 - R * 1.6)))
    bright = Image.new("RGBA", (size, size), (255, 252, 236, 255))
    dim = Image.new("RGBA", (size, size), (228, 216, 186, 255))
    disc = Image.composite(dim, bright, shading.point(lambda v: min(255, v * 3 // 2)))
    # ...and the whole rim darkens a little, as a ball's does.
    limb = Image.new("L", (size, size), 0)
    limb.paste(Image.radial_gradient("L").resize((int(2 * R),) * 2, Image.BICUBIC), (int(c - R), int(c - R)))
    disc = Image.composite(Image.new("RGBA", (size, size), (206, 190, 154, 255)), disc,
                           limb.point(lambda v: max(0, v - 100) * 3 // 2))
    seas = Image.new("L", (size, size), 0)
    d = ImageDraw.Draw(seas)
    for fx, fy, fr in [(-0.32, -0.12, 0.3), (-0.05, 0.3, 0.22), (0.3, -0.3, 0.18), (0.05, -0.05, 0.16)]:
        x, y, rr = c + fx * R, c + fy * R, fr * R
        d.ellipse((x - rr, y - rr * 0.8, x + rr, y + rr * 0.8), fill=255)
    seas = seas.filter(ImageFilter.GaussianBlur(R * 0.06)).point(lambda v: v * 2 // 5)
    disc = Image.composite(Image.new("RGBA", (size, size), (176, 162, 134, 255)), disc, seas)
    # Craters: a shadowed bowl, its far wall lit; both soft-edged.
    shadow = Image.new("L", (size, size), 0)
    lit = Image.new("L", (size, size), 0)
    ds, dl = ImageDraw.Draw(shadow), ImageDraw.Draw(lit)
    rnd = random.Random(77)
    for _ in range(7):
        a, dist = rnd.uniform(0, 2 * math.pi), rnd.uniform(0.15, 0.72) * R
        x, y, rr = c + math.cos(a) * dist, c + math.sin(a) * dist, rnd.uniform(0.04, 0.08) * R
        ds.ellipse((x - rr, y - rr, x + rr, y + rr), fill=110)
        o = rr * 0.3
        dl.ellipse((x - rr + o, y - rr + o, x + rr + o * 0.4, y + rr + o * 0.4), fill=0)
        dl.arc((x - rr, y - rr, x + rr, y + rr), 10, 80, fill=150, width=max(1, int(rr * 0.35)))
    soft = ImageFilter.GaussianBlur(R * 0.012)
    disc = Image.composite(Image.new("RGBA", (size, size), (150, 136, 110, 255)), disc, shadow.filter(soft))
    disc = Image.composite(Image.new("RGBA", (size, size), (255, 253, 242, 255)), disc, lit.filter(soft))
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).ellipse((c - R, c - R, c + R, c + R), fill=255)
    disc.putalpha(mask)
    disc = disc.resize((size // k, size // k), Image.LANCZOS)
    img.alpha_composite(disc, (int(round(cx - c / k)), int(round(cy - c / k))))


def wallpaper(path, c1, c2, index):
    w, h = 540, 960
    img = gradient(w, h, c1, c2, diagonal=index == 2)
    rnd = random.Random(50 + index)
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    if index == 1:
        # Stars drawn at four times the size, so they come out round.
        stars = Image.new("RGBA", (w * 4, h * 4), (255, 255, 255, 0))
        ds = ImageDraw.Draw(stars)
        for _ in range(160):
            x, y, r = rnd.uniform(0, w) * 4, rnd.uniform(0, h) * 4, rnd.uniform(0.5, 2.5) * 4
            ds.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, rnd.randint(120, 255)))
        img.alpha_composite(stars.resize((w, h), Image.LANCZOS))
        layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        _moon(img, w * 0.675, h * 0.12 + w * 0.125, w * 0.125)
    elif index == 0:
        d.ellipse((w * 0.25, h * 0.45, w * 0.75, h * 0.45 + w * 0.5), fill=(255, 220, 120, 220))
        for k in range(4):
            base = h * (0.62 + k * 0.08)
            d.polygon([(0, h), (0, base), (w * 0.3, base - 60 + k * 10), (w * 0.7, base - 20), (w, base - 80), (w, h)],
                      fill=mix(c2, (20, 10, 40), 0.2 + k * 0.2)[:3] + (230,))
    else:
        for _ in range(22):
            x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(20, 70)
            pts = [(x + r * math.cos(a), y + r * math.sin(a)) for a in (0, 2.09, 4.19)]
            d.polygon(pts, fill=(255, 255, 255, rnd.randint(30, 90)))
    img.alpha_composite(layer)
    # The night sky keeps every shade of the moon and its halo: a palette
    # dithers them into specks (and the plain file is no bigger).
    save(img, path, (540, 960), colours=None if index == 1 else 128)
