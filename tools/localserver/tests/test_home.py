"""The home data answered from the account state: the daily bonus due until received, the
special bonuses capped by the mine's boxes, decorations, counts, banners and open events."""
import unittest

from gameserver import clock as clk
from tests.client import SampleTablesTest


class HomeDataTest(SampleTablesTest):
    def home(self):
        env, home = self.client.post("home_data", {"zublogin": "0"})
        self.assertEqual(env["code"], "0000")
        return home

    def test_new_account_has_the_sample_bonuses_and_a_set_decoration(self):
        home = self.home()
        self.assertEqual(home["loginbonusflg"], "1")
        self.assertEqual(len(home["loginbonus"]["list"]), 7)
        # Every shipped map has three boxes: the daily one and two special ones.
        self.assertEqual([b["loginBonusSeq"] for b in home["specialloginbonuses"]], [1, 2])
        self.assertEqual([d["status"] for d in home["decos"]], [1, 0])
        self.assertEqual(home["decovisibleflg"], "1")
        # Received today, the daily bonus is no longer due.
        env, _ = self.client.post("loginbonus_get", {})
        self.assertEqual(env["code"], "0000")
        self.assertEqual(self.home()["loginbonusflg"], "0")

    def test_state_fields_reach_the_answer(self):
        banner = {"bannerfilename": "banner_01", "bannerversion": "1", "transitionid": "2"}
        many = [dict(loginBonusSeq=i, isClose=1) for i in range(1, 6)]
        self.server.control("account", {"user_id": self.reg["uid"], "state": {"home": {
            "specialloginbonuses": many, "decos": [], "decovisibleflg": "0", "rankingclass": "3",
            "bingocnt": "4", "missioncnt": 2, "decoUnreadCount": 1, "banners": [banner]}},
            "status": {"presentcnt": "5", "noticecnt": "x"}})
        home = self.home()
        self.assertEqual(len(home["specialloginbonuses"]), 2, "capped by the mine's boxes")
        self.assertEqual(home["decos"], [])
        self.assertEqual(home["decovisibleflg"], "0")
        self.assertEqual((home["rankingclass"], home["bingocnt"], home["missioncnt"]), ("3", "4", 2))
        self.assertEqual(home["decoUnreadCount"], 1)
        self.assertEqual(home["bannerlist"]["bannerlist"], [banner])
        self.assertEqual((home["presentcnt"], home["noticecnt"]), ("5", "x"))

    def test_daily_bonus_goes_to_the_presents_once_a_game_day(self):
        # 23:30 in Japan: the bonus is received, still received at 23:59, due again at 00:00.
        clock = self.server.control("clock")
        now = (clock["now_ticks"] - 621355968000000000) / 10_000_000
        day_start = (now + 9 * 3600) // 86400 * 86400 - 9 * 3600
        self.server.control("clock", {"advance_seconds": day_start + 23.5 * 3600 - now})
        self.client.register_and_login()
        env, _ = self.client.post("loginbonus_get", {})
        self.assertEqual(env["code"], "0000")
        home = self.home()
        self.assertEqual((home["loginbonusflg"], home["presentcnt"]), ("0", "1"))
        # A second receive on the same day gives nothing more.
        self.client.post("loginbonus_get", {})
        self.assertEqual(self.home()["presentcnt"], "1")
        self.server.control("clock", {"advance_seconds": 29 * 60})
        self.assertEqual(self.home()["loginbonusflg"], "0")
        self.server.control("clock", {"advance_seconds": 60})
        self.assertEqual(self.home()["loginbonusflg"], "1")
        self.client.post("loginbonus_get", {})
        self.assertEqual(self.home()["presentcnt"], "2")

    def test_special_bonus_opens_its_box_once(self):
        env, answer = self.client.post("special_loginbonus_get", {"loginBonusSeq": 1})
        self.assertEqual(env["code"], "0000")
        self.assertIn("playerinfo", answer)
        home = self.home()
        self.assertEqual([b["isClose"] for b in home["specialloginbonuses"]], [0, 0])
        self.assertEqual(home["presentcnt"], "1")
        self.client.post("special_loginbonus_get", {"loginBonusSeq": 1})
        self.assertEqual(self.home()["presentcnt"], "1", "an open box gives nothing")
        # The sequence is a JSON number of a listed bonus; anything else is refused.
        for bad in ({"loginBonusSeq": "1"}, {"loginBonusSeq": 99}, {}, {"loginBonusSeq": True}):
            env, _ = self.client.post("special_loginbonus_get", bad)
            self.assertEqual(env["code"], "9999", bad)

    def test_notice_page_needs_the_live_session_and_reads_the_notices(self):
        self.server.control("account", {"user_id": self.reg["uid"], "status": {"noticecnt": "3"}})
        path = "/api/noticeview_show?uid=%s&sid=%s"
        for uid, sid in ((self.reg["uid"], "wrong"), ("999", self.client.sid), ("", "")):
            status, body = self.server.raw("GET", path % (uid, sid))
            self.assertEqual(status, 403)
            self.assertIn(b"Error", body)
        self.assertEqual(self.home()["noticecnt"], "3")
        status, body = self.server.raw("GET", path % (self.reg["uid"], self.client.sid))
        self.assertEqual(status, 200)
        self.assertIn("お知らせ", body.decode("utf-8"))
        self.assertEqual(self.home()["noticecnt"], "0")

    def test_help_movie_link_is_a_served_page_and_the_menu_pages_exist(self):
        env, help_data = self.client.post("help_data", None)
        self.assertEqual(env["code"], "0000")
        entries = help_data["helpdata"]
        self.assertEqual(sorted({e["category"] for e in entries}), ["1", "2", "3"])
        movie = next(e["url"] for e in entries if e["category"] == "3")
        self.assertTrue(movie.startswith("http://127.0.0.1:"), movie)
        pages = [movie[movie.index("/api/"):]] + [
            "/api/page/" + name for name in ("terms", "privacy", "trade", "settlement")]
        for page in pages:
            status, body = self.server.raw("GET", page)
            self.assertEqual(status, 200, page)
            self.assertIn("<h1>", body.decode("utf-8"), page)

    def test_sample_banners_name_generated_bundles(self):
        banners = self.home()["bannerlist"]["bannerlist"]
        self.assertEqual([(b["bannerfilename"], b["transitionid"]) for b in banners],
                         [("banner_shop", "2"), ("banner_gacha", "1"), ("banner_dungeon", "7")])

    def test_timed_items_and_rentals_come_from_the_state_in_the_binary_form(self):
        home = self.home()
        self.assertEqual(home["itemlist"], {"digimmediatecompletiondate": "0",
                                            "digrewardplusdate": "0"})
        self.assertEqual(home["digexpandlist"], [])
        end = clk.utc_text(clk.EPOCH_TICKS + 1_800_000_000 * clk.TICKS_PER_SECOND)
        self.server.control("account", {"user_id": self.reg["uid"], "state": {"home": {
            "itemdates": {"digrewardplusdate": end},
            "digexpandlist": [{"itemid": 11, "rentaltime": end}, {"itemid": "12"}]}}})
        home = self.home()
        self.assertEqual(home["itemlist"], {"digimmediatecompletiondate": "0",
                                            "digrewardplusdate": end})
        self.assertEqual(int(end) >> 62, 1, "marked as universal time")
        self.assertEqual(home["digexpandlist"], [{"itemid": "11", "rentaltime": end},
                                                 {"itemid": "12", "rentaltime": "0"}])

    def test_open_events_follow_the_server_clock(self):
        self.assertEqual([e["eventId"] for e in self.home()["openEventInfos"]],
                         [101, 102, 103, 104, 201], "the public events of the sample tables")
        # Twenty years on, the sample events have ended.
        self.server.control("clock", {"offset_seconds": 20 * 365 * 24 * 3600})
        self.client.register_and_login()
        self.assertEqual(self.home()["openEventInfos"], [])


if __name__ == "__main__":
    unittest.main()
