#!/usr/bin/python3
"""Draws the game's shipped pictures into assets/: covers, avatars, the running
figure, the little assistants with their badges and card backgrounds, the
day-part icons, the home pictures, platform and publishing-house logos, study
and phone-game icons, the phone's app icons and phone wallpapers.

Logos and icons are drawn for every image path the tables in assets/Data
name, so a new row only needs a new run. Everything is shapes, gradients and
text in the system's Chinese font (fontconfig, fonts-noto-cjk). Drawing is
deterministic: the same tables give the same files.

Usage: tools/gen_images.py            (needs python3-pil and fontconfig)
"""
import json
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_images_art as art  # noqa: E402  (the bigger scenes)
from gen_images_base import (  # noqa: E402
    SS, ASSETS, font, gradient, radial, save, shade, text_center, rounded_mask)


def load_table(name):
    with open(os.path.join(ASSETS, "Data", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


# A few palettes that read well with white text on top.
PALETTE = [
    ("#3a4cc9", "#8a5cf0"), ("#12a38a", "#7be0b0"), ("#1d2340", "#5a3a8c"),
    ("#d8572a", "#f2b134"), ("#2a8cd8", "#7fd3f7"), ("#b8325a", "#f28aa0"),
    ("#3b7d3a", "#b6d85a"), ("#6b4a2f", "#d9a066"),
]


# ---------------------------------------------------------------- logos

def terrace_logo(path, name, index):
    w = h = 256 * SS
    c1, c2 = PALETTE[index % len(PALETTE)]
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    body = gradient(w, h, c1, c2, diagonal=True)
    # Soft highlight in the upper left corner.
    body.alpha_composite(radial(w, h, (255, 255, 255, 70), (w * 0.25, h * 0.2), w * 0.7))
    img.paste(body, (0, 0), rounded_mask(w, h, 56 * SS))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((10 * SS, 10 * SS, w - 10 * SS, h - 10 * SS), 48 * SS,
                        outline=(255, 255, 255, 150), width=4 * SS)
    text_center(d, (w / 2, h * 0.42), name[0], font(150 * SS, bold=True), "white",
                stroke=6 * SS, stroke_fill=shade(c1, 0.6))
    text_center(d, (w / 2, h * 0.8), name, font(36 * SS, bold=True), "white",
                stroke=3 * SS, stroke_fill=shade(c1, 0.6))
    save(img, path, (256, 256))


def house_logo(path, name, index):
    w = h = 256 * SS
    inks = ["#b3262d", "#1f5e8c", "#2f7a4a", "#7a3b9a", "#b07a12"]
    ink = inks[index % len(inks)]
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    disc = gradient(w, h, shade(ink, 1.35), ink)
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).ellipse((6 * SS, 6 * SS, w - 6 * SS, h - 6 * SS), fill=255)
    img.paste(disc, (0, 0), mask)
    d = ImageDraw.Draw(img)
    d.ellipse((22 * SS, 22 * SS, w - 22 * SS, h - 22 * SS), outline=(255, 240, 220, 230), width=5 * SS)
    # Seal style: the first two characters stacked.
    chars = name[:2]
    f = font(64 * SS, bold=True)
    text_center(d, (w / 2, h * 0.35), chars[0], f, "#fff3e0")
    text_center(d, (w / 2, h * 0.64), chars[1] if len(chars) > 1 else "", f, "#fff3e0")
    save(img, path, (256, 256))


GLYPHS = {"Read": "book", "Learn": "cap", "Orders": "case"}
TAB_COLOURS = {"Read": ("#2f6fd6", "#6fb1ff"), "Learn": ("#1f9a6a", "#79dcb0"),
               "Orders": ("#d9692a", "#f7b267")}


def study_icon(path, tab, title, index):
    w = h = 128 * SS
    c1, c2 = TAB_COLOURS[tab]
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    img.paste(gradient(w, h, c2, c1), (0, 0), rounded_mask(w, h, 28 * SS))
    d = ImageDraw.Draw(img)
    art.glyph(d, GLYPHS[tab], w, h, index)
    text_center(d, (w / 2, h * 0.8), title[:2], font(24 * SS, bold=True), "white",
                stroke=2 * SS, stroke_fill=shade(c1, 0.6))
    d.ellipse((w - 40 * SS, 6 * SS, w - 8 * SS, 38 * SS), fill="white")
    text_center(d, (w - 24 * SS, 22 * SS), str(index + 1), font(20 * SS, bold=True), c1)
    save(img, path, (128, 128))


def game_icon(path, title, index):
    w = h = 128 * SS
    c1, c2 = PALETTE[(index * 3 + 1) % len(PALETTE)]
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    img.paste(gradient(w, h, c2, c1, diagonal=True), (0, 0), rounded_mask(w, h, 30 * SS))
    d = ImageDraw.Draw(img)
    art.game_glyph(d, index, w, h)
    text_center(d, (w / 2, h * 0.84), title[:2], font(20 * SS, bold=True), "white",
                stroke=2 * SS, stroke_fill=shade(c1, 0.5))
    save(img, path, (128, 128))


# ---------------------------------------------------------------- assistants

LEVELS = [("见习", "#b87333", "#e8b07a"), ("熟练", "#8d99a6", "#e3e9ef"),
          ("精英", "#c9a227", "#ffe27a"), ("传说", "#7a3bc9", "#d7a6ff")]
PET_STYLES = [
    # body colour, belly colour, ears, background colours
    ("#fbe3ea", "#ffffff", "bunny", ("#ffb3c7", "#fff0d9")),
    ("#4a4f5c", "#9aa1b0", "cat", ("#5b6cc9", "#b7c4ff")),
    ("#ffd84a", "#fff3b0", "chick", ("#ffcf5a", "#fff6d6")),
    ("#f39a3d", "#ffe1c2", "fox", ("#ff8f5a", "#ffe0a8")),
]


def assistants():
    rows = load_table("LittleAssistant")["LittleAssistant"]
    for i, row in enumerate(rows):
        body, belly, ears, bg = PET_STYLES[i % len(PET_STYLES)]
        slug = os.path.basename(row["levelPath"])
        art.pet(os.path.join("CutePets", slug), body, belly, ears, i)
        level = LEVELS[i % len(LEVELS)]
        badge(row["levelPath"], i + 1, *level)
        card_background(row["bG"], bg, row["name"], i)


def badge(path, level, word, c1, c2):
    w = h = 256 * SS
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cx, cy, r = w / 2, h / 2, w * 0.46
    pts = []
    for k in range(16):  # a sixteen-point medal
        a = math.pi * 2 * k / 16 - math.pi / 2
        rr = r if k % 2 == 0 else r * 0.86
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).polygon(pts, fill=255)
    img.paste(gradient(w, h, c2, c1), (0, 0), mask)
    d = ImageDraw.Draw(img)
    d.ellipse((cx - r * 0.7, cy - r * 0.7, cx + r * 0.7, cy + r * 0.7), outline=(255, 255, 255, 220),
              width=5 * SS)
    text_center(d, (cx, cy - r * 0.15), "Lv." + str(level), font(64 * SS, bold=True), "white",
                stroke=4 * SS, stroke_fill=shade(c1, 0.55))
    text_center(d, (cx, cy + r * 0.35), word, font(40 * SS, bold=True), "white",
                stroke=3 * SS, stroke_fill=shade(c1, 0.55))
    save(img, path, (256, 256))


def card_background(path, colours, name, index):
    w, h = 720 * SS // 2, 1080 * SS // 2  # drawn at half the supersampling: it is soft anyway
    img = gradient(w, h, colours[0], colours[1])
    rnd = random.Random(100 + index)
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    for _ in range(18):  # bokeh
        r = rnd.randint(20, 90)
        x, y = rnd.randint(0, w), rnd.randint(0, h)
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, rnd.randint(25, 70)))
    layer = layer.filter(ImageFilter.GaussianBlur(6))
    img.alpha_composite(layer)
    d = ImageDraw.Draw(img)
    for y in range(0, h, 40):  # fine dot grid
        for x in range((y // 40) % 2 * 20, w, 40):
            d.ellipse((x - 2, y - 2, x + 2, y + 2), fill=(255, 255, 255, 60))
    d.rounded_rectangle((16, 16, w - 16, h - 16), 40, outline=(255, 255, 255, 170), width=6)
    text_center(d, (w / 2, h * 0.93), name, font(40, bold=True), (255, 255, 255, 200))
    save(img, path, (720, 1080), colours=128)


# ---------------------------------------------------------------- small sets

def hour_icons():
    for i, kind in enumerate(["morning", "afternoon", "night"]):
        w = h = 128 * SS
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        art.sky_icon(ImageDraw.Draw(img), kind, w, h)
        save(img, "HoursIcons/%02d_%s" % (i + 1, kind), (128, 128))


def avatars():
    art.avatar("Role/Avatar/01_man", male=True)
    art.avatar("Role/Avatar/02_woman", male=False)


def runner():
    for i in range(6):
        art.runner_frame("CharactersRun/%02d_run" % (i + 1), i / 6.0)


COVERS = [
    ("01_xinghai", "星海旅人", "#141a4a", "#7a4cd8", "stars"),
    ("02_yinghua", "樱花便利店", "#f7a8c4", "#fff1e0", "sakura"),
    ("03_wudu", "雾都侦探社", "#5d6f85", "#1b2230", "city"),
    ("04_jijia", "机甲黎明", "#f08a24", "#5a1414", "mecha"),
    ("05_shanhai", "山海奇谭", "#1e7d74", "#d5f0c8", "mountain"),
    ("06_wuye", "午夜电台", "#0b0b16", "#3a2f86", "radio"),
    ("07_qiuchang", "热血球场", "#e02b2b", "#ffd23f", "ball"),
    ("08_maomi", "猫咪咖啡馆", "#f3e2c7", "#9c6b43", "cat"),
    ("09_longcheng", "龙城少年", "#f5c542", "#9e1b32", "slash"),
    ("10_shiguang", "时光邮局", "#6cc4f0", "#f7fbff", "letter"),
]


def covers():
    for i, (slug, title, c1, c2, motif) in enumerate(COVERS):
        art.cover("Books/Cover/" + slug, title, c1, c2, motif, i)


def homes():
    art.home("Home/01_man", warm=False)
    art.home("Home/02_woman", warm=True)


WALLPAPERS = [("01_sunset", "#ff9a62", "#6a3fb5"), ("02_starry", "#0e1433", "#2d5fa8"),
              ("03_mint", "#b8f2d9", "#3bb2a0")]


def wallpapers():
    for i, (slug, c1, c2) in enumerate(WALLPAPERS):
        art.wallpaper("Wallpaper/" + slug, c1, c2, i)


def ui_parts():
    """Plain white or neutral pieces for the scenes to tint: the platform card's
    star (filled by its fill amount, tinted yellow), the chosen-card border,
    the phone's red dot, a speech bubble, a button, a panel, the phone body
    and a progress bar."""
    def canvas(w, h):
        return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))

    img = canvas(64, 64)
    d = ImageDraw.Draw(img)
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = (30 if k % 2 == 0 else 13) * SS
        pts.append((32 * SS + r * math.cos(a), 33 * SS + r * math.sin(a)))
    d.polygon(pts, fill="white")
    save(img, "UI/Star", (64, 64))

    img = canvas(256, 256)
    ImageDraw.Draw(img).rounded_rectangle((4 * SS, 4 * SS, 252 * SS, 252 * SS), 28 * SS, outline="#ffb703",
                                          width=8 * SS)
    save(img, "UI/Border", (256, 256))

    img = canvas(32, 32)
    ImageDraw.Draw(img).ellipse((2 * SS, 2 * SS, 30 * SS, 30 * SS), fill="#ff3b30", outline="white", width=3 * SS)
    save(img, "UI/RedDot", (32, 32))

    img = canvas(512, 256)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((6 * SS, 6 * SS, 506 * SS, 206 * SS), 40 * SS, fill="white", outline="#d0d4dc", width=4 * SS)
    d.polygon([(90 * SS, 200 * SS), (70 * SS, 250 * SS), (150 * SS, 200 * SS)], fill="white")
    save(img, "UI/Bubble", (512, 256))
    # The same bubble with its tail up on the right, for a hint opened under its button.
    save(img.transpose(Image.ROTATE_180), "UI/BubbleUp", (512, 256))

    img = canvas(320, 96)
    ImageDraw.Draw(img).rounded_rectangle((0, 0, 320 * SS - 1, 96 * SS - 1), 48 * SS, fill="white")
    save(img, "UI/Button", (320, 96))

    img = canvas(512, 512)
    ImageDraw.Draw(img).rounded_rectangle((0, 0, 512 * SS - 1, 512 * SS - 1), 36 * SS, fill=(255, 255, 255, 235))
    save(img, "UI/Panel", (512, 512))

    img = canvas(540, 1000)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, 540 * SS - 1, 1000 * SS - 1), 70 * SS, fill="#1f2230")
    d.rounded_rectangle((24 * SS, 70 * SS, 516 * SS, 930 * SS), 24 * SS, fill=(0, 0, 0, 0))
    d.rounded_rectangle((200 * SS, 30 * SS, 340 * SS, 44 * SS), 7 * SS, fill="#3a3f52")
    d.ellipse((250 * SS, 944 * SS, 290 * SS, 984 * SS),
              outline="#3a3f52", width=4 * SS)
    save(img, "UI/PhoneFrame", (540, 1000))

    img = canvas(600, 48)
    ImageDraw.Draw(img).rounded_rectangle((0, 0, 600 * SS - 1, 48 * SS - 1), 24 * SS, fill="white")
    save(img, "UI/Bar", (600, 48))


def phone_apps():
    """The phone's app icons: messages, mini-games and wallpapers."""
    w = h = 128 * SS
    def tile(c1, c2):
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        img.paste(gradient(w, h, c2, c1, diagonal=True), (0, 0), rounded_mask(w, h, 30 * SS))
        return img, ImageDraw.Draw(img)

    img, d = tile("#1f9d55", "#7be0a0")
    d.rounded_rectangle((22 * SS, 28 * SS, 106 * SS, 88 * SS), 22 * SS, fill="white")
    d.polygon([(40 * SS, 84 * SS), (32 * SS, 106 * SS), (60 * SS, 86 * SS)], fill="white")
    for k in range(3):
        x = (44 + k * 20) * SS
        d.ellipse((x - 6 * SS, 52 * SS, x + 6 * SS, 64 * SS), fill="#1f9d55")
    save(img, "UI/AppMessage", (128, 128))

    img, d = tile("#e0622a", "#ffc05a")
    d.rounded_rectangle((16 * SS, 42 * SS, 112 * SS, 96 * SS), 27 * SS, fill="white")
    d.rectangle((34 * SS, 64 * SS, 54 * SS, 72 * SS), fill="#e0622a")
    d.rectangle((40 * SS, 58 * SS, 48 * SS, 78 * SS), fill="#e0622a")
    d.ellipse((76 * SS, 56 * SS, 88 * SS, 68 * SS), fill="#3a4cc9")
    d.ellipse((88 * SS, 68 * SS, 100 * SS, 80 * SS), fill="#b8325a")
    save(img, "UI/AppGames", (128, 128))

    img, d = tile("#2a6cd8", "#8fd3f7")
    d.rounded_rectangle((18 * SS, 26 * SS, 110 * SS, 102 * SS), 10 * SS, fill="white")
    d.rectangle((26 * SS, 34 * SS, 102 * SS, 94 * SS), fill="#cfeaff")
    d.polygon([(26 * SS, 94 * SS), (56 * SS, 56 * SS), (78 * SS, 80 * SS), (88 * SS, 68 * SS), (102 * SS, 94 * SS)],
              fill="#3b7d3a")
    d.ellipse((78 * SS, 40 * SS, 94 * SS, 56 * SS), fill="#ffb703")
    save(img, "UI/AppWallpaper", (128, 128))


def main():
    for i, row in enumerate(load_table("Terrace")):
        terrace_logo(row["img"], row["Name"], i)
    for i, row in enumerate(load_table("PublishingHouse")):
        house_logo(row["logo"], row["name"], i)
    study = load_table("IncreaseValue")
    for tab in ("Read", "Learn", "Orders"):
        for i, row in enumerate(study[tab]):
            study_icon(row["iconPath"], tab, row["text"], i)
    for i, row in enumerate(load_table("PlayGame")):
        game_icon(row["icon"], row["text"], i)
    assistants()
    hour_icons()
    avatars()
    runner()
    covers()
    homes()
    wallpapers()
    ui_parts()
    phone_apps()


if __name__ == "__main__":
    main()
