"""A granted request sent again because its answer was lost: while its effect stands, the
same body gets the first answer again and nothing is charged or granted twice; a body of
its own is answered (or refused) as any request; once the effect has gone, the same body is
a request of its own. Receiving one or all missions and presents, starting a dig, confirming
bingo squares, and the kept answer across a killed server."""
import json
import signal
import unittest

from tests.client import SAMPLE_MASTERDATA, GameClient, SampleTablesTest, ServerProcess


def cleared():
    return {"value": "99", "clear": 1, "received": 0, "period": ""}


def stone(seq, num, hold=0):
    return {"seq": seq, "itemkind": 7, "itemid": 7001, "num": num, "headline": "石",
            "limit": None, "hold": hold}


def team(*seqs):
    return json.dumps([{"boxseq": str(q)} for q in seqs])


class RetryTest(SampleTablesTest):
    def state(self):
        return self.server.control("account", {"user_id": self.reg["uid"]})["state"]

    def seed(self, **state):
        self.server.control("account", {"user_id": self.reg["uid"], "state": state})

    def call(self, path, body):
        env, answer = self.client.post(path, body)
        return env["code"], answer

    def assert_replayed(self, path, body, first, keys=("status", "box", "presents")):
        """The same body again: the first answer, and the account as it was after it."""
        after = self.state()
        self.assertEqual(self.call(path, body), ("0000", first), path)
        now = self.state()
        for key in keys:
            self.assertEqual(now.get(key), after.get(key), (path, key))

    def gold(self):
        return int(self.state()["status"]["gold"])

    def test_receiving_one_mission_or_present_again_answers_the_first_receipt(self):
        # Mission 9 pays 3 stones, mission 15 a hero; presents 1 and 2 are stones.
        self.seed(missions={"9": cleared(), "15": cleared()},
                  presents=[stone(1, 10), stone(2, 20)])
        for path, field, first_id, other_id, paid in (
                ("mission_get", "missionid", 9, 15, 3),
                ("present_get", "presentseq", "1", "2", 10)):
            with self.subTest(path):
                gold = self.gold()
                code, first = self.call(path, {field: first_id})
                self.assertEqual(code, "0000")
                self.assertEqual(len(first["itemlist"]), 1)
                self.assertEqual(self.gold(), gold + paid)
                self.assert_replayed(path, {field: first_id}, first)
                self.assertEqual(self.gold(), gold + paid, "paid once")
                # Another one received in between: the first named again is refused as before.
                self.assertEqual(self.call(path, {field: other_id})[0], "0000")
                self.assertEqual(self.call(path, {field: first_id})[0], "9999")

    def test_receiving_all_again_answers_the_first_receipt_until_something_new_waits(self):
        box = len(self.state()["box"])
        self.seed(missions={"8": cleared(), "9": cleared(), "15": cleared()},
                  presents=[stone(1, 10), stone(2, 20, hold=1)])
        for path, body, count, more in (
                ("mission_get_all", {"missiontype": 3}, 3,
                 lambda: self.seed(missions=dict(self.state()["missions"], **{"16": cleared()}))),
                ("present_get_all", {}, 2,
                 lambda: self.seed(presents=[stone(3, 5)]))):
            with self.subTest(path):
                code, first = self.call(path, body)
                self.assertEqual((code, len(first["itemlist"])), ("0000", count))
                self.assert_replayed(path, body, first)
                # Once something new waits, the same body receives it alone.
                more()
                code, again = self.call(path, body)
                self.assertEqual((code, len(again["itemlist"])), ("0000", 1))
        # Monster 8 and hero 15, then monster 16; nothing twice.
        self.assertEqual(len(self.state()["box"]), box + 3)
        self.assertEqual(self.state()["presents"], [])

    def test_a_dig_start_sent_again_answers_the_dig_it_started(self):
        heroes = [{"boxseq": str(900 + h), "boxkind": "1", "id": str(h), "favoriteflg": "0"}
                  for h in (1, 2, 3)]
        self.seed(box=self.state()["box"] + heroes)
        body = {"gridid": "1", "herolist": team(901, 902), "recipeID": 0}
        code, first = self.call("gacha_start", body)
        self.assertEqual(code, "0000")
        self.assert_replayed("gacha_start", body, first, keys=("status", "box", "dig"))
        # Another team on the digging slot, or the same team on the other one: refused.
        for other in (dict(body, herolist=team(903)), dict(body, gridid="2")):
            self.assertEqual(self.call("gacha_start", other)[0], "9999", other)
        # Collected, the slot is free again and the same body starts a new dig.
        self.server.control("clock", {"advance_seconds": 3600})
        self.assertEqual(self.call("gacha_end", {"gridid": "1"})[0], "0000")
        code, second = self.call("gacha_start", body)
        self.assertEqual(code, "0000")
        self.assertGreater(int(second["digseq"]), int(first["digseq"]))

    def test_a_bingo_update_sent_again_shows_the_rewards_it_paid(self):
        self.call("bingo_data", {})
        cards = self.state()["bingo"]
        for no in ("1", "2", "3"):
            cards["1"][no]["status"] = 1
        self.seed(bingo=cards)
        code, first = self.call("bingo_update", {"cardId": 1})
        self.assertEqual(code, "0000")
        self.assertEqual(first["bingoRewards"], [{"reward": "3_11_2|5_1_1"}])
        self.assert_replayed("bingo_update", {"cardId": 1}, first,
                             keys=("status", "box", "presents", "bingoPaid"))
        # Another card is answered as its own; a square cleared since makes a new update.
        self.assertEqual(self.call("bingo_update", {"cardId": 99})[0], "9999")
        cards = self.state()["bingo"]
        cards["1"]["4"]["status"] = 1
        self.seed(bingo=cards)
        code, again = self.call("bingo_update", {"cardId": 1})
        self.assertEqual((code, again["bingoRewards"]), ("0000", []))
        self.assertEqual(
            {s["squareNo"]: s["clearStatus"] for s in again["bingoCard"]["bingoSquares"]}[4], 2)


class RetryAfterKillTest(unittest.TestCase):
    def test_a_killed_server_answers_the_retry_from_its_database(self):
        server = ServerProcess(masterdata=SAMPLE_MASTERDATA)
        try:
            client = GameClient(server)
            reg, _ = client.register_and_login()
            server.control("account", {"user_id": reg["uid"],
                                       "state": {"missions": {"9": cleared()}}})
            env, first = client.post("mission_get", {"missionid": 9})
            self.assertEqual(env["code"], "0000")
            server.proc.send_signal(signal.SIGKILL)
            server.proc.wait(10)
            again = ServerProcess(masterdata=SAMPLE_MASTERDATA, data_dir=server.data_dir)
            try:
                client.server = again
                env, answer = client.post("mission_get", {"missionid": 9})
                self.assertEqual((env["code"], answer), ("0000", first))
                status = again.control("account", {"user_id": reg["uid"]})["state"]["status"]
                self.assertEqual(status["gold"], "103", "paid once")
            finally:
                again.stop()
        finally:
            server.stop()


if __name__ == "__main__":
    unittest.main()
