"""Placeholder sounds: generated tones and noises, one sound bank per resource.

Writes <out>/Sound/Aulo/SE/<file>.bytes for the 83 built-in effects, Sound/Aulo/BGM/<name>.bytes
for the music (looping) and jingles (played once), and the monster effects and hero voices
that the sample master data names (monster.csv voice columns, the heroVoice table), found
anywhere under the content folder.

A bank is the sound engine's container (see src/platform/AuloBank.h): a 16-byte header
("AULB", u16 version 1, u16 flags with bit 0 = loop, u32 payload size, u32 reserved) followed
by a mono 16-bit 22050 Hz WAV file. Standard library only; well under a second.
"""
import array
import csv
import io
import math
import pathlib
import random
import re
import struct
import sys
import wave

RATE = 22050
TABLE_SIZE = 1024
_SINE = [math.sin(2 * math.pi * i / TABLE_SIZE) for i in range(TABLE_SIZE)]

SE_FILES = [
    "se193_mtk_dig", "se195_mtk_NG", "se186_comm_open", "se202_result_count",
    "se203_result_stop", "se204_result_total", "se106_skill_spin", "se462_skill_heal2",
    "se187_comm_tres2", "se552_win", "se206_pause", "se555_revival", "se532_lilith_lullaby",
    "se184_comm_egg2", "se39_dragon_born", "se475_menu_start", "se194_mtk_swing",
    "se904_hero_ab_sleep", "se905_hero_ab_paralysis", "se906_hero_ab_poison", "se903_hero_ab",
    "se902_hero_escape",
] + [f"se{382 + i}_mao{11 + i}" for i in range(30)] + [
    f"se{n}_musume" for n in (767, 777, 769, 779, 771, 781, 773, 787, 775, 789, 783, 785, 791, 793, 795)
] + [
    "se208_menu_ok", "se209_menu_cancel", "se521_wipe", "se191_comm_lvup", "se501_lifeshine",
    "se107_skill_heal", "se191_comm_lvup", "se551_occupation", "se105_skill_drain",
    "se197_zoomout", "se187_comm_tres2", "se552_win", "se003_result_ensyutsu_ooatari",
    "se004_cutin_kyoutsu", "se010_yuusha_n_bai_zokusei_damage", "se021_keisyou",
]

MUSIC = [
    "01_Title", "02_WorldMap1", "03_WorldMap2", "26_MaouRoom", "04_Area1-1", "05_Area1-2",
    "06_Area2-1", "07_Area2-2", "08_Area3-1", "09_Area3-2", "14_YushaInvade",
    "15_YushaRushInvade", "16_BossInvade", "17_MaouDangerous", "20_Briefing", "24_Ending-1",
    "27_medley", "bgm03_WorldMap2_arr", "bgm21_TheDungeon_arr", "bgm34_Fever",
]
JINGLES = [
    "10_StageStart", "23_StageClear", "18_AreaClear", "19_GameOver", "12_YushaAppear",
    "13_YushaRush", "bgm11_ExStageStart_arr",
]

# Names from the sample data become paths: keep them to plain relative names.
_SAFE_NAME = re.compile(r"^[A-Za-z0-9_\-]+(/[A-Za-z0-9_\-]+)*$")


def _seed(name):
    h = 2166136261
    for ch in name.encode("utf-8"):
        h = ((h ^ ch) * 16777619) & 0xFFFFFFFF
    return h


def _tone(samples, freq, volume, out, sweep=0.0, noise=0.0, seed=1):
    """Appends a note with a short attack and a linear release; sweep bends the pitch.
    One comprehension over a wavetable per note: it runs at every content build."""
    if samples <= 0:
        return
    inc = freq * TABLE_SIZE * 65536.0 / RATE
    bend = inc * sweep / (2.0 * samples)
    mask = TABLE_SIZE - 1
    scale = volume / samples
    attack = max(1, min(samples // 10, 200))
    sine = _SINE
    note = [sine[(int(inc * i + bend * i * i) >> 16) & mask] * ((samples - i) * scale)
            for i in range(samples)]
    if noise:
        rnd = random.Random(seed).random
        note = [v * (1.0 - noise) + noise * (2.0 * rnd() - 1.0) * (samples - i) * scale
                for i, v in enumerate(note)]
    for i in range(attack):
        note[i] *= i / attack
    out.extend([int(v) for v in note])


def _effect(name):
    h = _seed(name)
    out = array.array("h")
    length = int(RATE * (0.05 + (h % 5) * 0.02))
    freq = 300.0 + (h >> 3) % 900
    sweep = ((h >> 11) % 5 - 2) * 0.3
    noise = 0.6 if ("dig" in name or "damage" in name or "NG" in name) else 0.0
    _tone(length, freq, 9000, out, sweep=sweep, noise=noise, seed=h)
    return out


_NOTES = {}


def _music_note(key, step):
    """The tracks share a few dozen notes: each is made once per build."""
    if (key, step) not in _NOTES:
        note = array.array("h")
        _tone(int(RATE * 0.15), 196.0 * 2 ** ((key + step) / 12.0), 7000, note)
        _NOTES[(key, step)] = note
    return _NOTES[(key, step)]


def _music(name, loop):
    """A phrase of four notes from a pentatonic scale; music repeats it to about 2.4 s."""
    h = _seed(name)
    scale = (0, 2, 4, 7, 9, 12)
    phrase = array.array("h")
    for k in range(4):
        step = scale[(h >> (3 * k)) % len(scale)]
        phrase.extend(_music_note((h >> 5) % 7, step))
    return phrase * 4 if loop else phrase


def _bank(samples, loop):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        if sys.byteorder == "big":
            samples = array.array("h", samples)
            samples.byteswap()
        w.writeframes(samples.tobytes())
    payload = buf.getvalue()
    return b"AULB" + struct.pack("<HHII", 1, 1 if loop else 0, len(payload), 0) + payload


def _write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.exists() and path.read_bytes() == data:
        return
    path.write_bytes(data)


def _rows(path):
    text = path.read_text(encoding="utf-8-sig", errors="replace")
    return list(csv.reader(io.StringIO(text)))


def _sample_data_names(content_dir):
    """Monster effect files and hero voice files (folder/name) that the sample data names."""
    monster, hero = set(), set()
    root = pathlib.Path(content_dir)
    if not root.is_dir():
        return monster, hero
    for path in root.rglob("monster.csv"):
        rows = _rows(path)
        if not rows:
            continue
        header = [c.strip() for c in rows[0]]
        cols = [header.index(c) for c in
                ("voiceNameBorn", "voiceNameAttack", "voiceNameDamage", "voiceNameDead") if c in header]
        for row in rows[1:]:
            for c in cols:
                if c < len(row):
                    monster.add(row[c].strip())
    for path in list(root.rglob("heroVoice.csv")) + list(root.rglob("heroVoice")):
        if not path.is_file():
            continue
        for row in _rows(path)[1:]:
            if len(row) < 4:
                continue
            folder = row[2].strip()
            for cell in row[3:12]:
                hero.add(f"{folder}/{cell.strip()}" if folder else cell.strip())
    keep = lambda n: n and n != "None" and _SAFE_NAME.match(n)
    return {n for n in monster if keep(n)}, {n for n in hero if keep(n) and not n.endswith("/None")}


def generate(content_dir, out_dir):
    sound = pathlib.Path(out_dir) / "Sound" / "Aulo"
    for name in sorted(set(SE_FILES)):
        _write(sound / "SE" / f"{name}.bytes", _bank(_effect(name), False))
    for name in MUSIC:
        _write(sound / "BGM" / f"{name}.bytes", _bank(_music(name, True), True))
    for name in JINGLES:
        _write(sound / "BGM" / f"{name}.bytes", _bank(_music(name, False), False))
    monster, hero = _sample_data_names(content_dir)
    for name in sorted(monster):
        _write(sound / "Monster" / f"{name}.bytes", _bank(_effect(name), False))
    for name in sorted(hero):
        _write(sound / "Hero" / f"{name}.bytes", _bank(_effect(name), False))


if __name__ == "__main__":
    generate(sys.argv[1], sys.argv[2])
