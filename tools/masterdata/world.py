"""The sample world in compact form: monsters, skills, heroes, lands and events.
make_sample.py expands these descriptions into the master CSV files. Every name and
number here was invented for this project. Texts hold no ',' (the files have no quoting);
the Japanese comma '、' is used instead."""

STAMP = "2026/04/01 12:00:00"

# Monster families and types as the monster table spells them.
CLASSES = ["Nijiri", "Gaji", "Lizard", "Element", "Lilith", "Dragon", "Mizugumo",
           "Arkeron", "Gizmo", "Loreley", "Hitogata", "Skeleton", "Demon", "Jasin",
           "Golem", "Lady", "Mimic", "Mandra", "Makko", "Culus"]
TYPES = ["Normal", "Mutant", "Large", "Rare", "Pure"]

# Members 0..42 of the monster file-type enumeration; a monster's fileName names one.
FILE_TYPES = ["Nijiri", "Nijiribana", "Extra_nijiri", "Huge_nijiri", "Rare_nijiri",
              "Rafflesia", "Gajigaji", "Extra_gajigaji", "Huge_gajigaji", "Rare_gajigaji",
              "Gajifly", "Extra_gajifly", "Lizard", "Extra_tokage", "Huge_tokage",
              "Rare_tokage", "Element", "Extra_element", "Huge_element", "Rare_element",
              "Lilith", "Extra_lilith", "Huge_lilith", "Rare_lilith", "Dragon", "Long_dra",
              "Mizugumo", "Arkeron", "Gizmo", "Loreley", "Hitogata", "Perfect", "Skele",
              "Skeking", "Skeleton", "Demon", "Jasin", "Golem", "Lady", "Mimic", "Mandra",
              "Makko", "Culus"]

# Passive-skill target words. They must equal the language table's texts 1223, 1224 and
# 745..749; make_sample.py reads them from the language table when it exists.
TARGET_OWN = "自身"
TARGET_ALL = "全体"
TYPE_WORDS = ["ノーマル", "ミュータント", "ラージ", "レア", "ピュア"]

# Active skills: id: (name, text, client key, turns lv1.., [(effectId, value, target, rate)],
#                     effectTime, rangeV, rangeH)
ACTIVE_SKILLS = {
    101: ("ドラゴンエッグ", "盤面に竜の卵を3つ産み落とす。", "DragonEgg",
          [14, 13, 13, 12, 11, 10, 10, 9], [(16, 3, "", 100)], 0, 0, 0),
    102: ("灼熱ブレス・横", "横一列のブロックを焼き払う。", "DragonEggH",
          [12, 12, 11, 10, 10, 9], [(5, 1, "", 100)], 0, 1, 7),
    103: ("縦かじり", "縦一列のブロックをかじり取る。", "DragonEggV",
          [12, 12, 11, 10, 10, 9], [(5, 1, "", 100)], 0, 5, 1),
    104: ("退却の号令", "勇者を10秒ぶん押し戻す。", "HeroGoBack",
          [10, 10, 9, 9, 8], [(2, 10, "", 100)], 0, 0, 0),
    105: ("夢見の子守唄", "勇者を眠らせることがある。\n眠りは8秒続く。", "LilithSong",
          [11, 10, 10, 9, 9, 8], [(27, 40, "", 100)], 8, 0, 0),
    106: ("ブロック入れ替え", "周囲3×3のブロックを入れ替える。", "ChangeBlock",
          [9, 9, 8, 8, 7], [(4, 1, "", 100)], 0, 3, 3),
    107: ("養分ばらまき", "ランダムな3つのブロックを1段階育てる。", "RandomNutrient",
          [8, 8, 7, 7, 6, 6], [(17, 3, "", 100)], 0, 0, 0),
    108: ("属性の一撃", "属性の相性に応じて大ダメージを与える。", "AttributeDamage",
          [12, 11, 11, 10, 9], [(8, 2.0, "", 100)], 0, 0, 0),
    109: ("にぶい糸", "勇者の攻撃までの間隔を3掘りぶん延ばす。", "LowerAttackFrequency",
          [10, 10, 9, 8], [(22, 3, "", 100)], 0, 0, 0),
    110: ("鉄壁の構え", "勇者の次の攻撃を1回防ぐ。", "PreventAttack",
          [13, 12, 12, 11, 10], [(19, 1, "", 100)], 0, 0, 0),
    111: ("必中の呪い", "防御を無視して500のダメージを与える。", "CompleteFixDamage",
          [15, 14, 13, 12, 12, 11], [(10, 500, "", 100)], 0, 0, 0),
    112: ("おじゃま掃除", "おじゃまブロックを5つ消す。", "ChangeBlock",
          [7, 7, 6, 6, 5], [(1, 5, "", 100)], 0, 0, 0),
    113: ("捕獲の網", "勇者を捕まえやすくする。", "PreventAttack",
          [14, 13, 12, 11], [(3, 20, "", 100)], 0, 0, 0),
    114: ("毒の胞子", "勇者を毒にすることがある。", "LilithSong",
          [11, 10, 10, 9, 8], [(29, 50, "", 5)], 10, 0, 0),
    115: ("しびれ粉", "勇者をしびれさせることがある。", "LilithSong",
          [11, 10, 10, 9, 8], [(28, 40, "", 100)], 6, 0, 0),
    116: ("大津波", "300の固定ダメージを与え\nおじゃまブロックを3つ流す。", "AttributeDamage",
          [13, 12, 12, 11, 10, 10], [(9, 300, "", 100), (1, 3, "", 100)], 0, 0, 0),
    117: ("深淵の眼差し", "勇者の体力を20%削る。", "CompleteFixDamage",
          [16, 15, 14, 13, 12], [(11, 20, "", 100)], 0, 0, 0),
    118: ("宝探しの歌", "勇者の宝を奪いやすくする。", "LilithSong",
          [12, 11, 10, 10], [(26, 30, "", 100)], 0, 0, 0),
    119: ("総攻撃の号令", "10秒の間 仲間の攻撃力を1.5倍にする。", "AttributeDamage",
          [14, 13, 12, 12, 11], [(13, 1.5, "", 100), (7, 1.2, "", 100)], 10, 0, 0),
    120: ("体当たり", "勇者に攻撃力の1.5倍のダメージを与える。", "AttributeDamage",
          [9, 9, 8, 8, 7, 7, 6], [(7, 1.5, "", 100)], 0, 0, 0),
}

# Passive skills: id: (name, text, [(effectId, value, target, rate)], effectTime)
# Targets "@own", "@all" and "@type0".."@type4" are replaced by the target words.
PASSIVE_SKILLS = {
    201: ("粘り腰", "掘ったブロックが落ちるまで0.5秒長く待つ。", [(6, 0.5, "", 0)], 0),
    202: ("ノーマルの誇り", "ノーマル魔物の攻撃力が1.2倍。", [(12, 1.2, "@type0", 0)], 0),
    203: ("変異の力", "ミュータント魔物の攻撃力が1.2倍。", [(12, 1.2, "@type1", 0)], 0),
    204: ("巨体の威圧", "ラージ魔物の攻撃力が1.3倍。", [(12, 1.3, "@type2", 0)], 0),
    205: ("守り崩し", "勇者の防御力を下げる。", [(15, 0.8, "", 0)], 0),
    206: ("分裂", "勇者の必殺技のあと 自身の魔物が分裂する。", [(21, 0, "-1", 0)], 0),
    207: ("攻撃妨害", "勇者の攻撃までの間隔が2掘り長くなる。", [(22, 2, "", 0)], 0),
    208: ("連鎖の牙", "5コンボ以上で自身の攻撃力が上がる。", [(23, 1.2, "@own", 0)], 5),
    209: ("連鎖の咆哮", "10コンボ以上で全体の攻撃力が上がる。", [(23, 1.1, "@all", 0)], 10),
    210: ("足止めの沼", "勇者の制限時間が3秒延びる。", [(24, 0, "", 0)], 3),
    211: ("早駆け", "自身のスキルが半分の掘りで使える状態で始まる。", [(25, 0.5, "@own", 0)], 0),
    212: ("先陣の心得", "全員のスキルが3割たまった状態で始まる。", [(25, 0.3, "@all", 0)], 0),
    213: ("希少種の血", "レア魔物の攻撃力が1.2倍。", [(12, 1.2, "@type3", 0)], 0),
    214: ("純血の輝き", "ピュア魔物の攻撃力が1.5倍。", [(12, 1.5, "@type4", 0)], 0),
    215: ("竜の威光", "ノーマル魔物の攻撃力が1.1倍\n8コンボ以上で全体の攻撃力が上がる。",
          [(12, 1.1, "@type0", 0), (23, 1.1, "@all", 0)], 8),
}

# Monsters: id: (class, type, fileName, name, blockLv, rarity, evoMax, evoCur, attribute,
#                attack, active, passive, effectId, text)
MONSTERS = {
    0: ("Nijiri", "Normal", "Nijiri", "ちびニジリ", 1, 1, 0, 0, 1, 40, 107, 0, 0,
        "魔王城に最初から住みついている小さなニジリ。\nのんびり屋。"),
    1: ("Nijiri", "Normal", "Nijiri", "ニジリ", 1, 1, 2, 0, 1, 45, 107, 0, 0,
        "土の中をにじり進む魔物。\n養分を集めるのが得意。"),
    2: ("Nijiri", "Normal", "Nijiribana", "ニジリバナ", 1, 2, 2, 1, 1, 60, 107, 201, 0,
        "頭に花を咲かせたニジリ。"),
    3: ("Nijiri", "Normal", "Rafflesia", "ラフレシアン", 1, 3, 2, 2, 3, 85, 107, 212, 0,
        "巨大な花を咲かせたニジリの完成形。"),
    4: ("Nijiri", "Mutant", "Extra_nijiri", "ニジリ変異体", 1, 2, 1, 1, 2, 65, 112, 203, 0,
        "突然変異で硬い殻をまとったニジリ。"),
    5: ("Nijiri", "Rare", "Rare_nijiri", "金色ニジリ", 1, 3, 0, 0, 3, 70, 107, 213, 0,
        "めったに見つからない金色のニジリ。\n発掘でのみ見つかる。"),
    6: ("Gaji", "Normal", "Gajigaji", "ガジガジ", 1, 1, 2, 0, 2, 50, 112, 0, 0,
        "なんでもかじる虫の魔物。"),
    7: ("Gaji", "Normal", "Gajifly", "ガジフライ", 1, 2, 2, 1, 2, 70, 112, 207, 0,
        "羽が生えて飛べるようになったガジガジ。"),
    8: ("Gaji", "Mutant", "Extra_gajifly", "ガジフライ改", 1, 3, 2, 2, 2, 95, 112, 203, 0,
        "鋼の羽を持つガジフライ。"),
    9: ("Gaji", "Large", "Huge_gajigaji", "ガジ大王", 1, 3, 0, 0, 1, 90, 103, 204, 0,
        "ガジガジの群れを束ねる巨大な王。"),
    40: ("Lizard", "Normal", "Lizard", "トカゲ兵", 2, 1, 2, 0, 2, 110, 120, 202, 0,
         "槍を持ったトカゲの兵士。"),
    41: ("Lizard", "Mutant", "Extra_tokage", "トカゲ戦士", 2, 2, 2, 1, 2, 140, 120, 208, 0,
         "鍛え抜かれたトカゲの戦士。"),
    42: ("Lizard", "Large", "Huge_tokage", "トカゲ将軍", 2, 3, 2, 2, 2, 180, 120, 204, 0,
         "トカゲ軍団を率いる将軍。"),
    43: ("Element", "Normal", "Element", "エレメント", 2, 2, 1, 0, 3, 120, 108, 0, 0,
         "魔力が形をとった精霊。"),
    44: ("Element", "Rare", "Rare_element", "虹色エレメント", 2, 3, 1, 1, 3, 160, 108, 213, 0,
         "七色に輝くエレメント。"),
    45: ("Mizugumo", "Normal", "Mizugumo", "ミズグモ", 2, 2, 0, 0, 3, 130, 109, 207, 3,
         "水の糸を吐く蜘蛛の魔物。"),
    78: ("Lilith", "Normal", "Lilith", "リリス", 3, 2, 2, 0, 3, 220, 105, 0, 0,
         "歌で勇者を眠らせる夢魔。"),
    79: ("Lilith", "Mutant", "Extra_lilith", "リリス・ノクス", 3, 3, 2, 1, 3, 270, 105, 211, 0,
         "夜の力を得たリリス。"),
    80: ("Lilith", "Large", "Huge_lilith", "リリス・クイーン", 3, 4, 2, 2, 3, 330, 105, 209, 0,
         "夢魔たちの女王。"),
    81: ("Gizmo", "Normal", "Gizmo", "ギズモ", 3, 2, 0, 0, 1, 230, 106, 201, 0,
         "からくり仕掛けの小鬼。"),
    82: ("Loreley", "Normal", "Loreley", "ローレライ", 3, 3, 0, 0, 3, 250, 118, 210, 0,
         "地底湖に住む歌姫。\n発掘でのみ見つかる。"),
    83: ("Hitogata", "Normal", "Hitogata", "ヒトガタ", 3, 2, 1, 0, 1, 210, 106, 0, 0,
         "魔力で動く人形。"),
    84: ("Hitogata", "Pure", "Perfect", "パーフェクト", 3, 4, 1, 1, 1, 300, 106, 214, 0,
         "完全な姿を得たヒトガタ。"),
    193: ("Skeleton", "Normal", "Skele", "スケルトン", 4, 2, 2, 0, 2, 420, 104, 0, 0,
          "墓場から起き上がった骸骨。"),
    194: ("Skeleton", "Normal", "Skeleton", "スケルトン騎士", 4, 3, 2, 1, 2, 480, 104, 206, 0,
          "鎧をまとった骸骨の騎士。"),
    195: ("Skeleton", "Rare", "Skeking", "スケルトンキング", 4, 4, 2, 2, 2, 560, 104, 213, 0,
          "骸骨たちの王。"),
    196: ("Golem", "Normal", "Golem", "ゴーレム", 4, 3, 0, 0, 1, 450, 110, 205, 0,
          "岩でできた番人。"),
    197: ("Mimic", "Normal", "Mimic", "ミミック", 4, 3, 0, 0, 2, 470, 113, 0, 0,
          "宝箱に化けた魔物。\n発掘でのみ見つかる。"),
    198: ("Mandra", "Normal", "Mandra", "マンドラ", 4, 3, 0, 0, 3, 440, 114, 201, 4,
          "叫ぶ根っこの魔物。"),
    199: ("Lady", "Normal", "Lady", "レディ", 4, 4, 0, 0, 3, 500, 119, 209, 0,
          "優雅な吸血鬼の貴婦人。"),
    147: ("Dragon", "Normal", "Dragon", "ドラゴン", 5, 3, 1, 0, 2, 720, 101, 0, 1,
          "魔王軍の切り札。\n炎のブレスを吐く。"),
    148: ("Dragon", "Large", "Long_dra", "ロングドラゴン", 5, 5, 1, 1, 2, 950, 102, 215, 2,
          "長い胴を持つ古竜。"),
    149: ("Demon", "Normal", "Demon", "デーモン", 5, 4, 1, 0, 3, 800, 111, 205, 0,
          "地獄から来た悪魔。"),
    150: ("Jasin", "Pure", "Jasin", "ジャシン", 5, 5, 1, 1, 3, 980, 111, 214, 0,
          "悪魔が神の座に至った姿。"),
    151: ("Arkeron", "Normal", "Arkeron", "アーケロン", 5, 4, 0, 0, 1, 820, 116, 210, 3,
          "大海を泳ぐ古代亀。"),
    152: ("Makko", "Normal", "Makko", "マッコ", 5, 4, 0, 0, 2, 780, 115, 207, 0,
          "しびれる粉をまく巨大な蛾。"),
    153: ("Culus", "Rare", "Culus", "クルス", 5, 5, 0, 0, 3, 900, 117, 212, 0,
          "深淵の底に眠る謎の眼。\n発掘でのみ見つかる。"),
    200: ("Golem", "Normal", "Golem", "試作ゴーレム", 4, 2, 0, 0, 1, 300, 110, 0, 0,
          "まだ動かない試作品。"),
}
DISABLED_MONSTERS = {200}

# Evolution routes: base: [(evolved, [bait ids], [hero ids])]
EVOLUTIONS = {
    1: [(2, [1, 11], []), (4, [1, 11, 11], [1])],
    2: [(3, [1, 1, 12], [])],
    6: [(7, [1, 11], [])],
    7: [(8, [1, 1, 12], [2])],
    40: [(41, [2, 11], [])],
    41: [(42, [2, 2, 12], [7])],
    43: [(44, [2, 12], [])],
    78: [(79, [3, 12], [])],
    79: [(80, [3, 3, 13], [13])],
    83: [(84, [3, 3, 13], [])],
    193: [(194, [4, 12], [])],
    194: [(195, [4, 4, 13], [14])],
    147: [(148, [5, 5, 13], [25])],
    149: [(150, [5, 5, 13], [26])],
}

# Evolution shapes the room and the book both show, apart from the lines above: a line of
# four, a line branching twice, a form reached from two roots, a form needing one hero twice,
# one needing seven pieces, and a row whose only route is route 2 (None: an empty route).
SHAPE_MONSTERS = {
    160: ("Culus", "Normal", "Culus", "ひとつ目", 5, 1, 3, 0, 1, 600, 117, 0, 0, "四つの姿を持つ眼の魔物。"),
    161: ("Culus", "Normal", "Culus", "ふたつ目", 5, 2, 3, 1, 1, 650, 117, 0, 0, "眼がふたつに増えた。"),
    162: ("Culus", "Normal", "Culus", "みっつ目", 5, 3, 3, 2, 1, 700, 117, 0, 0, "眼がみっつに増えた。"),
    163: ("Culus", "Rare", "Culus", "百目", 5, 4, 3, 3, 1, 800, 117, 212, 0, "無数の眼を持つ完成形。"),
    164: ("Demon", "Normal", "Demon", "小悪魔", 5, 1, 2, 0, 3, 600, 111, 0, 0, "ふた手に分かれて育つ悪魔。"),
    165: ("Demon", "Normal", "Demon", "炎の悪魔", 5, 2, 2, 1, 3, 650, 111, 0, 0, "炎の道を選んだ悪魔。"),
    166: ("Demon", "Mutant", "Demon", "氷の悪魔", 5, 2, 2, 1, 3, 650, 111, 0, 0, "氷の道を選んだ悪魔。"),
    167: ("Demon", "Large", "Demon", "業火の魔王", 5, 3, 2, 2, 3, 760, 111, 205, 0, "炎を極めた悪魔。"),
    168: ("Demon", "Rare", "Demon", "灼熱の魔女", 5, 3, 2, 2, 3, 760, 111, 213, 0, "炎の魔法を極めた悪魔。"),
    169: ("Arkeron", "Normal", "Arkeron", "浜の子亀", 5, 1, 1, 0, 1, 600, 116, 0, 0, "浜で生まれた子亀。"),
    170: ("Arkeron", "Normal", "Arkeron", "沼の子亀", 5, 1, 1, 0, 1, 600, 116, 0, 0, "沼で生まれた子亀。"),
    171: ("Arkeron", "Large", "Arkeron", "大海亀", 5, 2, 1, 1, 1, 720, 116, 210, 0, "どちらの子亀も育てばこの姿。"),
    172: ("Makko", "Normal", "Makko", "灰色の蛾", 5, 1, 1, 0, 2, 600, 115, 0, 0, "勇者ふたりの力で羽化する。"),
    173: ("Makko", "Large", "Makko", "銀色の蛾", 5, 2, 1, 1, 2, 720, 115, 207, 0, "銀の粉をまく蛾。"),
    174: ("Golem", "Normal", "Golem", "土くれ", 5, 1, 1, 0, 1, 600, 110, 0, 0, "七つの材料で目覚める。"),
    175: ("Golem", "Large", "Golem", "大地の巨人", 5, 2, 1, 1, 1, 720, 110, 205, 0, "大地そのものの巨人。"),
    176: ("Mimic", "Normal", "Mimic", "小箱", 5, 1, 1, 0, 2, 600, 113, 0, 0, "二番目の道でだけ育つ箱。"),
    177: ("Mimic", "Large", "Mimic", "宝物庫", 5, 2, 1, 1, 2, 720, 113, 0, 0, "箱が育ちきった姿。"),
}
MONSTERS.update(SHAPE_MONSTERS)
EVOLUTIONS.update({
    160: [(161, [5], [])],
    161: [(162, [5, 13], [])],
    162: [(163, [5, 5, 13], [])],
    164: [(165, [5], []), (166, [5, 13], [])],
    165: [(167, [5, 13], []), (168, [5, 5], [])],
    169: [(171, [5], [])],
    170: [(171, [13], [])],
    172: [(173, [5], [1, 1])],
    174: [(175, [5, 13, 13], [1, 2, 3, 4])],
    176: [None, (177, [5], [])],
})

# Baits: id: (kind, name, exp, changePower, rank, blockLv, text)
BAITS = {
    1: (1, "若葉の進化石", 0, 5, 1, 1, "ブロックLv1の魔物を進化させる石。"),
    2: (1, "清流の進化石", 0, 10, 2, 2, "ブロックLv2の魔物を進化させる石。"),
    3: (1, "宵闇の進化石", 0, 20, 3, 3, "ブロックLv3の魔物を進化させる石。"),
    4: (1, "骨牙の進化石", 0, 40, 4, 4, "ブロックLv4の魔物を進化させる石。"),
    5: (1, "竜鱗の進化石", 0, 80, 5, 5, "ブロックLv5の魔物を進化させる石。\nとても貴重。"),
    11: (2, "魔力のかけら", 100, 2, 1, 1, "合成に使うと経験値が少し入る。"),
    12: (2, "魔力のかたまり", 1000, 10, 3, 3, "合成に使うと経験値がたくさん入る。"),
    13: (2, "魔力の結晶", 10000, 50, 5, 5, "合成に使うと経験値がとてもたくさん入る。"),
    21: (3, "技の書・初級", 0, 5, 2, 2, "スキルのレベルを上げる書物。"),
    22: (3, "技の書・上級", 0, 30, 4, 4, "スキルのレベルを大きく上げる書物。"),
}

# Hero types: id: (type name, file name, effect file name)
HERO_TYPES = {
    0: ("Hero", "hero", "eff_slash"), 1: ("Warrior", "warrior", "eff_axe"),
    2: ("Priest", "priest", "none"), 3: ("Wizard", "wizard", "eff_fire"),
    4: ("Budo", "budo", "eff_punch"), 5: ("Prophet", "prophet", "none"),
    6: ("Hunter", "hunter", "eff_arrow"), 7: ("Ironman", "ironman", "eff_hammer"),
    8: ("Alchemist", "alchemist", "eff_flask"), 9: ("Pirate", "pirate", "eff_slash"),
    10: ("Maou", "maou", "none"),
}
JOB_NAMES = ["剣士", "戦士", "僧侶", "魔法使い", "武闘家", "占い師", "狩人", "鉄人",
             "錬金術師", "海賊"]

# Voice sets of the built-in hero voice table: (set name, folder)
VOICE_SETS = [("male01", "male01"), ("male02", "male02"), ("female01", "female01"),
              ("female02", "female02"), ("elder01", "elder01"), ("boss01", "boss01")]

# Heroes: id: (name, rarity, lv, attribute, type id, voice set, attack pattern,
#              dig skill, immune to (p, s, q) = paralysis, sleep, poison)
HEROES = {
    1: ("見習い剣士ポルカ", "N", 1, 1, 0, "male01", "R1", 1, ""),
    2: ("村の戦士ドルト", "N", 2, 2, 1, "male02", "R2", 1, ""),
    3: ("旅の僧侶ミナ", "N", 3, 3, 2, "female01", "H1D", 2, ""),
    4: ("新米魔法使いリコ", "N", 4, 3, 3, "female02", "V1L", 2, ""),
    5: ("山育ちの武闘家ゴウ", "N", 5, 2, 4, "male02", "H1T", 1, ""),
    6: ("森の狩人エルン", "N", 6, 2, 6, "male01", "V1R", 2, ""),
    7: ("雪国の剣士カイ", "N", 10, 1, 0, "male01", "R3", 2, ""),
    8: ("氷壁の戦士ブラン", "N", 11, 2, 1, "male02", "H2D", 2, "s"),
    9: ("白衣の僧侶セラ", "N", 12, 3, 2, "female01", "V2L", 3, ""),
    10: ("吹雪の魔法使いユキ", "N", 13, 3, 3, "female02", "V2R_H", 2, ""),
    11: ("鉄腕のガンツ", "N", 14, 2, 7, "elder01", "H2T", 3, "p"),
    12: ("錬金術師フラスコ", "N", 15, 3, 8, "elder01", "HF", 3, ""),
    13: ("火山の剣士ホムラ", "N", 25, 1, 0, "male01", "V3L_H", 3, ""),
    14: ("灼熱の戦士ガロン", "N", 26, 2, 1, "male02", "H4D", 3, "q"),
    15: ("溶岩の占い師オラク", "N", 27, 3, 5, "elder01", "TL", 3, ""),
    16: ("紅蓮の魔法使いカレン", "N", 28, 3, 3, "female02", "V6R", 3, ""),
    17: ("噴煙の狩人ジン", "N", 29, 2, 6, "male01", "H4T", 3, "s"),
    18: ("荒波の海賊バルト", "N", 30, 2, 9, "male02", "VH_H", 3, ""),
    19: ("草原の勇者アルス", "R", 8, 1, 0, "male01", "V3R", 3, ""),
    20: ("丘の大戦士ボルグ", "R", 9, 2, 1, "male02", "H2D_H", 3, "s"),
    21: ("森の賢者リーフ", "R", 10, 3, 5, "elder01", "CS", 3, "p"),
    22: ("氷原の勇者グレイ", "R", 18, 1, 0, "male01", "VTL", 4, ""),
    23: ("霜の聖女ノエル", "R", 19, 3, 2, "female01", "H7D", 4, "q"),
    24: ("凍土の鉄人ゴルド", "R", 20, 2, 7, "elder01", "B2_H", 4, "ps"),
    25: ("火山の勇者ヴァン", "R", 34, 1, 0, "male01", "VTR_H", 4, "s"),
    26: ("炎の大魔導士イグニス", "R", 36, 3, 3, "boss01", "AL", 4, "pq"),
    27: ("流れの錬金術師アルマ", "SR", 22, 3, 8, "female02", "B3", 4, ""),
    28: ("七つ海の海賊王ドレイク", "SR", 32, 2, 9, "boss01", "H7T_H", 5, "p"),
    29: ("黄金の盗賊王ゴルドー", "UR", 40, 2, 6, "boss01", "B5_H", 5, "ps"),
    30: ("天空の勇者セレス", "UR", 45, 1, 0, "boss01", "AL_H", 5, "psq"),
    # The pre-registration reward team: found nowhere in the dungeons, so only the box holds them.
    31: ("約束の勇者ルミナ", "R", 15, 1, 0, "female01", "V3R", 3, ""),
    32: ("約束の戦士ガイア", "R", 16, 2, 1, "male02", "H2D_H", 3, "s"),
    33: ("約束の僧侶ソフィ", "R", 17, 3, 2, "female01", "H1D", 3, ""),
    34: ("約束の魔法使いミラ", "R", 18, 3, 3, "female02", "V2L", 3, "q"),
}

# Hero lines: id: (appearance, dead, find maou, skill1, skill2, skill3, wait, place)
HERO_PLACES = {1: "ミドリナ大陸", 2: "ヒムロ雪原", 3: "カグラ火山島"}

LANDS = {1: "ミドリナ大陸", 2: "ヒムロ雪原", 3: "カグラ火山島"}

# Campaign dungeons: (land, dungeon): (name, [normal heroes], boss, super rare or 0)
DUNGEONS = {
    (1, 1): ("はじまりの坑道", [1, 2, 3], 19, 0),
    (1, 2): ("ささやきの森穴", [3, 4, 5], 20, 0),
    (1, 3): ("賢者の地下書庫", [4, 5, 6], 21, 27),
    (2, 1): ("氷柱の洞窟", [7, 8, 9], 22, 0),
    (2, 2): ("霜降りの回廊", [9, 10, 11], 23, 27),
    (2, 3): ("凍てつく大空洞", [10, 11, 12], 24, 0),
    (3, 1): ("溶岩の抜け道", [13, 14, 15], 25, 28),
    (3, 2): ("灼熱の大火口", [16, 17, 18], 26, 28),
}
STAGES_PER_DUNGEON = {1: 4, 2: 4, 3: 5}
# The first dungeon runs to eight stages: the store rating question follows its last clear and
# the stage-clear mark starts at stage 8.
LONG_DUNGEONS = {(1, 1): 8}


def stage_count(land, dungeon):
    return LONG_DUNGEONS.get((land, dungeon), STAGES_PER_DUNGEON[land])
