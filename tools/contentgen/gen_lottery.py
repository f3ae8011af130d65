"""The lottery list's banners: one bundle per picture, in the event banner family
("event_banner/<name>"), named like the local server's sample lotteries' `bannerfile`s.
Flat colour panels with a border and the lottery's number, drawn here. The dig's banner over
its slots ("dig_banner", as the server's dig data names it) is drawn here too: this family's
folders are made after the entity pictures have cleared theirs."""
import pathlib

from gen_entities import bundle_name
from gen_mine_banners import write_banner

WIDTH, HEIGHT = 600, 150
# bannerfile: (fill, word)
BANNERS = {
    "lottery_banner_01": ((230, 170, 40), "01"),
    "lottery_banner_02": ((170, 60, 200), "02"),
    "lottery_banner_03": ((70, 150, 210), "03"),
}


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    for name, (fill, word) in BANNERS.items():
        folder = pathlib.Path(out_dir) / "BundleSource" / bundle_name("event_banner", name)
        write_banner(folder / (name + ".png"), WIDTH, HEIGHT, fill, word)
    folder = pathlib.Path(out_dir) / "BundleSource" / bundle_name("event_banner", "dig_banner")
    write_banner(folder / "dig_banner.png", 600, 80, (120, 84, 40), "DIG")
