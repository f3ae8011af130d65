"""Placeholder pictures of the tutorial and help picture panel (UI/Tutorial/<name>.png): one
card per page, tinted by lesson, that says what the page shows: its title in large letters, a
few lines of what it teaches, and its place in the lesson ("PAGE 2/5" over a row of squares).
The panel stretches a card over 680 x 960, four times its size, so a dot stays square.
Drawn from primitives, standard library only."""
import pathlib

from pngkit import FONT, WHITE, Canvas

W, H = 170, 240
MARGIN = 8
TITLE_SCALE = 2
TITLE_TOP = 14
BODY_TOP = 52
LINE_STEP = 9  # 5 dots of glyph and 4 of gap
PAGE_MARK_TOP = H - 34

# lesson tint -> its pages in order, each (picture name, title, what it teaches)
LESSONS = [
    ((70, 110, 190), [
        ("tutorial_main_001", "DIG A BLOCK", "TAP A LIT BLOCK ON THE BOARD TO DIG IT OUT."),
        ("tutorial_main_002", "UNITE BLOCKS",
         "THREE OR MORE BLOCKS OF ONE LEVEL IN A LINE UNITE INTO ONE BLOCK OF THE NEXT LEVEL."),
        ("tutorial_main_003", "MONSTERS ARE BORN",
         "EVERY UNION GIVES BIRTH TO MONSTERS. THEY RUN TO THE HERO AND STRIKE HIM."),
        ("tutorial_main_004", "THE HERO",
         "THE HERO WALKS DOWN THE CORRIDOR. HIS HP GAUGE FALLS WITH EVERY BLOW."),
        ("tutorial_main_005", "WIN THE BATTLE",
         "TAKE THE HERO'S HP TO 0 BEFORE HIS TIME RUNS OUT AND THE BATTLE IS WON."),
    ]),
    ((60, 150, 120), [
        ("tutorial_main_007", "SLIDE A BLOCK",
         "DRAG A BLOCK SIDEWAYS INTO THE HOLE OF THE COLUMN BESIDE IT."),
        ("tutorial_main_008", "COMBOS",
         "A UNION THAT MAKES A NEW LINE UNITES AGAIN: EACH CHAIN IS ONE MORE COMBO."),
        ("tutorial_main_009", "FEVER",
         "UNIONS FILL THE FEVER GAUGE. A FULL GAUGE STARTS 15 SECONDS OF FEVER."),
        ("tutorial_main_010", "SKILLS",
         "A SKILL BUTTON THAT IS READY BLINKS. TAP IT TO USE ITS MONSTER'S SKILL."),
    ]),
    ((170, 110, 60), [
        ("tutorial_sub_001", "PARTY EDITOR",
         "CHOOSE THE MONSTERS OF EACH OF YOUR FIVE PARTIES. TAP A SLOT TO CHANGE IT."),
        ("tutorial_sub_002", "PARTY COST",
         "EVERY MONSTER HAS A COST. A PARTY'S COST MUST STAY WITHIN YOUR LIMIT."),
    ]),
    ((150, 80, 150), [
        ("tutorial_sub_003", "COMPOSITION",
         "FEED BAIT TO A MONSTER TO GIVE IT EXPERIENCE AND RAISE ITS LEVEL."),
    ]),
    ((190, 80, 90), [
        ("tutorial_sub_004", "EVOLUTION",
         "A MONSTER WITH ITS MATERIALS EVOLVES INTO A STRONGER ONE."),
        ("tutorial_sub_005", "EVOLUTION MATERIALS",
         "THE MATERIALS AND THE COST ARE LISTED UNDER THE MONSTER. GATHER THEM FIRST."),
    ]),
    ((90, 90, 160), [
        ("tutorial_sub_006", "SKILL INHERITANCE",
         "PASS A SKILL FROM ONE MONSTER TO ANOTHER. THE GIVER LEAVES YOUR BOX."),
    ]),
    ((110, 140, 70), [
        ("tutorial_sub_007", "MONSTER BOX",
         "ALL YOUR MONSTERS. SORT AND FILTER THEM, TAP ONE FOR ITS STATUS."),
    ]),
    ((70, 140, 160), [
        ("tutorial_sub_008", "MONSTER BOOK",
         "EVERY MONSTER YOU HAVE MET. UNKNOWN ONES STAY DARK."),
        ("tutorial_sub_009", "BOOK ENTRY",
         "TAP AN ENTRY FOR ITS EXPLANATION, ITS EVOLUTIONS AND ITS MATERIALS."),
    ]),
    ((160, 140, 60), [
        ("tutorial_sub_010", "HERO BOOK",
         "EVERY HERO YOU HAVE CAPTURED IN BATTLE, WITH HIS JOB AND LINES."),
    ]),
    ((200, 90, 140), [
        ("tutorial_sub_011", "LOTTERY", "SPEND COINS TO DRAW NEW MONSTERS."),
        ("tutorial_sub_012", "LOTTERY RATES",
         "THE RATES BUTTON SHOWS HOW LIKELY EACH RARITY IS."),
        ("tutorial_sub_013", "A DRAW", "CONFIRM THE PRICE AND WATCH THE CAPSULE OPEN."),
        ("tutorial_sub_013_2", "THE RESULT",
         "THE NEW MONSTER GOES TO YOUR BOX. OK RETURNS, AGAIN DRAWS ONCE MORE."),
    ]),
    ((80, 160, 90), [
        ("tutorial_sub_014", "SHOP", "BUY PICKS, BOX SPACE AND DIG HELP WITH COINS."),
        ("tutorial_sub_015", "COINS",
         "THE COIN COUNT IN THE HEADER SHOWS WHAT YOU CAN SPEND."),
    ]),
    ((120, 100, 80), [
        ("tutorial_sub_016", "DECORATIONS",
         "SET DECORATIONS IN THE MINE. EACH ONE GIVES A BONUS WHILE IT STANDS."),
    ]),
    ((210, 170, 60), [
        ("tutorial_complete", "TUTORIAL COMPLETE", "THE MINE IS YOURS NOW. GOOD LUCK!"),
    ]),
    # the pictures the local server's help entries name
    ((60, 120, 200), [
        ("help_block_001", "BLOCK UNION", "THREE BLOCKS OF ONE LEVEL IN A LINE UNITE."),
        ("help_block_002", "BLOCK LEVELS", "A UNITED BLOCK RISES ONE LEVEL, UP TO LEVEL 5."),
        ("help_block_003", "HARD BLOCKS", "HARD AND CLAY BLOCKS TAKE MORE THAN ONE DIG."),
        ("help_block_004", "NUTRIENT BLOCKS",
         "A DUG NUTRIENT BLOCK RAISES THE BLOCKS AROUND IT."),
    ]),
    ((200, 60, 60), [
        ("help_movie_001", "MOVIE", "THE DEMON LORD'S CASTLE IN MOTION."),
        ("help_movie_002", "MOVIE LINK", "THE BUTTON BELOW OPENS THE MOVIE PAGE."),
    ]),
]


def columns(scale: int) -> int:
    """Glyphs that fit across the card between its margins."""
    return (W - 2 * MARGIN + scale) // (4 * scale)


def wrap(text: str, width: int) -> list:
    """Lines of at most `width` glyphs, broken between words (a longer word is cut)."""
    lines, line = [], ""
    for word in text.split():
        while len(word) > width:
            if line:
                lines.append(line)
                line = ""
            lines.append(word[:width])
            word = word[width:]
        candidate = (line + " " + word) if line else word
        if len(candidate) <= width:
            line = candidate
        else:
            lines.append(line)
            line = word
    if line:
        lines.append(line)
    return lines


def text_lines(title: str, lesson: str, page: int, pages: int):
    """Where each text of a card goes: (left, top, scale, text), one entry a line."""
    placed = []

    def centred(text, top, scale):
        placed.append(((W - (len(text) * 4 - 1) * scale) // 2, top, scale, text))

    for i, line in enumerate(wrap(title, columns(TITLE_SCALE))):
        centred(line, TITLE_TOP + i * 6 * TITLE_SCALE, TITLE_SCALE)
    for i, line in enumerate(wrap(lesson, columns(1))):
        placed.append((MARGIN, BODY_TOP + i * LINE_STEP, 1, line))
    centred(f"PAGE {page + 1}/{pages}", PAGE_MARK_TOP, 1)
    return placed


def card(tint, title: str, lesson: str, page: int, pages: int) -> Canvas:
    r, g, b = tint
    c = Canvas(W, H, (r, g, b, 255))
    for y in range(H):  # light at the top, darker below, as the old cards were
        shade = 0.75 + 0.25 * (1 - y / H)
        c.rect(0, y, W, 1, (int(r * shade), int(g * shade), int(b * shade), 255))
    c.rect(0, 0, W, BODY_TOP - 8, (r // 2, g // 2, b // 2, 255))  # the title band
    c.frame(0, 0, W, H, 2, (240, 240, 240, 255))
    for left, top, scale, text in text_lines(title, lesson, page, pages):
        c.text(left, top, text, scale, WHITE)
    # page marks: squares along the bottom, the current one filled
    for i in range(pages):
        sx = W // 2 - pages * 6 + i * 12 + 1
        if i == page:
            c.rect(sx, H - 20, 9, 9, WHITE)
        else:
            c.frame(sx, H - 20, 9, 9, 1, WHITE)
    return c


def pages():
    """Every card: (tint, name, title, what it teaches, page, pages of its lesson)."""
    for tint, entries in LESSONS:
        for page, (name, title, lesson) in enumerate(entries):
            yield tint, name, title, lesson, page, len(entries)


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    folder = out_dir / "UI" / "Tutorial"
    for tint, name, title, lesson, page, count in pages():
        missing = sorted({ch for ch in title + lesson if ch != " " and ch not in FONT})
        if missing:
            raise ValueError(f"{name}: the placeholder font has no {''.join(missing)}")
        card(tint, title, lesson, page, count).save(folder / (name + ".png"))
