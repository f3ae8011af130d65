"""The request kinds that keep state: session (version check, registration, login), home,
box and parties, lands, dungeons, stage start and result, tutorial, names and account
transfer. Each handler takes the account (None before login) and the decoded request
object and returns the payload, or raises ApiError with a result code."""
import base64
import copy
import json
import pathlib
import random
import time
import unicodedata

from . import answers as canned
from . import bingo as bg
from . import compose as cm
from . import clock as clk
from . import convert as cv
from . import dig
from . import evolution
from . import events as ev
from . import inheritance as inh
from . import lottery as lot
from . import missions as ms
from . import prices
from . import ranking as rk
from . import replies
from . import shop
from . import state as st
from .errors import (BAD_REQUEST, BOX_FULL, CODE_EXPIRED, CODE_UNKNOWN, NOT_ENOUGH_PICKS,
                     REFUSED_WORD, STAGE_CLOSED, UNKNOWN_ACCOUNT, UNKNOWN_BATTLE, ApiError,
                     field as _field)
from .masterdata import DAILY_EVENT, to_int

SUB_TUTORIAL_DARK_START = 11  # the sub-tutorial the dark-stage tutorial reports first

# Words no name may hold, matched after width folding and in any case. The word check of the
# name keyboard and the name change read this one list, so a name one accepts the other does.
REFUSED_WORDS = ("ばか", "バカ", "あほ", "アホ", "ngword")

# The stone (item kind 7) of the sample item table that the login bonuses give.
BONUS_STONE = 7002
# Campaign bonuses of the sample data, one treasure look each.
SAMPLE_SPECIAL_BONUSES = [
    {"loginBonusSeq": 1, "loginCount": 1, "typeName": "spring", "titleName": "春のキャンペーン",
     "itemID": BONUS_STONE, "itemKind": 7, "itemName": "銀の魔石", "itemNum": 100, "treasureType": 1,
     "animationType": 1, "isClose": 1},
    {"loginBonusSeq": 2, "loginCount": 3, "typeName": "anniversary", "titleName": "記念ボーナス",
     "itemID": BONUS_STONE, "itemKind": 7, "itemName": "銀の魔石", "itemNum": 300, "treasureType": 2,
     "animationType": 2, "isClose": 0},
]
# Banners of the sample home data: pictures of the generated bundles named like their files,
# leading to the shop (2), the lottery (1) and the stage selection (7).
SAMPLE_BANNERS = [
    {"bannerfilename": "banner_shop", "bannerversion": "1", "transitionid": "2"},
    {"bannerfilename": "banner_gacha", "bannerversion": "1", "transitionid": "1"},
    {"bannerfilename": "banner_dungeon", "bannerversion": "1", "transitionid": "7"},
]
# Owned decorations of a new account: the first one set (status 1) on the mine.
SAMPLE_DECOS = [{"decoId": 1, "status": 1, "createdAt": "2026/04/01 12:00:00"},
                {"decoId": 2, "status": 0, "createdAt": "2026/04/02 12:00:00"}]
MINE_MAPS = pathlib.Path(__file__).resolve().parents[3] / "content" / "data" / "Mine"

SESSION_SECONDS = 24 * 3600
TRANSFER_CODE_SECONDS = 7 * 24 * 3600
RANKS = {"Z": 0, "D": 1, "C": 2, "B": 3, "A": 4, "S": 5, "SS": 6}
NO_SESSION_KINDS = {"check_version", "regist", "login"}
# The debug menu posts these itself with the ids it holds; the session alone names the account.
SESSION_ONLY_KINDS = {"debug_add_item", "debug_delete_user", "debug_set_axe", "debug_set_power"}
# A device taking over an account by code has never logged in, so it has no session yet; a
# first start checks the new player's name before there is an account.
SESSIONLESS_KINDS = NO_SESSION_KINDS | {"transfer_code_verify", "ngword_check"}
# Kinds a device sends before it has any account, so with an empty device id.
BEFORE_ACCOUNT_KINDS = {"check_version", "ngword_check"}
PRESENT_KINDS = ("present_get", "present_get_all", "present_get_elseall")
MISSION_KINDS = ("mission_get", "mission_get_all", "mission_get_elseall")


# A name travels as Base64 text: a few dozen characters of a player's or party's name.
MAX_NAME_LENGTH = 128


def _name(req, key):
    """A name field: text of bounded length ("" when absent); anything else is refused."""
    value = _field(req, key, "")
    if value is None:
        return ""
    if not isinstance(value, str) or len(value) > MAX_NAME_LENGTH:
        raise ApiError(BAD_REQUEST)
    return value


def _checked_name(req, key):
    """A name field (Base64 of UTF-8 text) that holds none of the refused words."""
    value = _name(req, key)
    try:
        text = base64.b64decode(value, validate=True).decode("utf-8")
    except ValueError:  # not Base64, or not UTF-8 beneath it
        raise ApiError(BAD_REQUEST) from None
    folded = unicodedata.normalize("NFKC", text).casefold()
    if any(word in folded for word in REFUSED_WORDS):
        raise ApiError(REFUSED_WORD)
    return value


def _special_box_limit():
    """Treasure cells beside the daily box on the map that has the fewest."""
    counts = []
    for path in sorted(MINE_MAPS.glob("Map*.csv")):
        lines = path.read_text(encoding="utf-8").split("\n")
        try:
            height = int(lines[0].split(",")[1])
        except (IndexError, ValueError):
            continue
        counts.append(sum(f.strip() == "3" for line in lines[1:height + 1] for f in line.split(",")))
    return max(0, min(counts) - 1) if counts else 0


def _ticks(value):
    """Plain ticks of a stored limit (a number or its decimal text); 0 when it is neither."""
    try:
        return int(str(value).strip()) & (clk.KIND_UTC - 1)
    except (TypeError, ValueError):
        return 0


def _rank_text(rank):
    text = str(rank or "Z")
    text = text[len("ResultRank_"):] if text.startswith("ResultRank_") else text
    return text if text in RANKS else "Z"


def _rewards(text):
    """(kind, id, count) triples of a reward list "k_i_n|k_i_n"; empty entries skipped."""
    out = []
    for entry in str(text or "").split("|"):
        parts = entry.split("_")
        if entry and len(parts) == 3:
            out.append(tuple(to_int(p) for p in parts))
    return out


class Game:
    def __init__(self, store, master, clock, api_url, asset_url):
        self.store = store
        self.master = master
        self.clock = clock
        self.api_url = api_url
        self.asset_url = asset_url
        self.rng = random.Random(0)
        self.seed = 0  # the start-up seed: the rankings' fields are made from it
        self.capture = "random"  # or "all" / "none": test control pins the capture roll
        self.treasure = "random"  # likewise for the treasure roll
        self.debug_kinds = False  # the debug profile: answer the "debug_*" kinds
        self.stage_heroes = None  # or three hero ids every stage start draws in place of its own
        self.sample_account = False  # new accounts start with the monster room's sample box
        self.new_accounts = None  # or POST account's fields, written into every new account
        self.special_box_limit = _special_box_limit()
        self.catalogue = lot.Catalogue()
        self.handlers = {
            "check_version": self.check_version, "regist": self.regist, "login": self.login,
            "home_data": self.home_data, "user_info": self.user_info,
            "loginbonus_get": self.loginbonus_get,
            "special_loginbonus_get": self.special_loginbonus_get,
            "box_data": self.box_data, "party_list": self.party_list,
            "collection_monster_data": self.collection_monster_data,
            "collection_hero_data": self.collection_hero_data,
            "collection_newrecipe_data": self.collection_newrecipe_data,
            "party_member_change": self.party_member_change,
            "party_name_set": self.party_name_set, "box_favorite_set": self.box_favorite_set,
            "box_confirm": self.box_confirm,
            "dungeon_land_list": self.dungeon_land_list, "dungeon_list": self.dungeon_list,
            "stage_start": self.stage_start, "stage_result_reflect": self.stage_result,
            "tutorial_update": self.tutorial_update, "tutorial_skip": self.tutorial_skip,
            "user_name_change": self.user_name_change, "ngword_check": self.ngword_check,
            "transfer_code_confirm": self.transfer_confirm,
            "transfer_code_issue": self.transfer_issue,
            "transfer_code_verify": self.transfer_verify,
            "debug_set_axe": self.debug_set_axe, "debug_set_power": self.debug_set_power,
            "debug_add_item": self.debug_add_item,
            "debug_collection_monster": self.debug_collection_monster,
            "debug_collection_hero": self.debug_collection_hero,
            "debug_set_offset_sec": self.debug_set_offset,
            "debug_set_freeze_time": self.debug_freeze,
            "debug_delete_user": self.debug_delete_user,
            "debug_stage_clear": self.debug_stage_clear,
            "present_data": self.present_data,
            "deco_data": self.deco_data, "deco_set": self.deco_set,
            "gacha_info": self.gacha_info, "gacha_end": self.gacha_end,
            "gacha_estimate": self.gacha_estimate, "shop_data": self.shop_data,
            "shop_buy": self.shop_buy,
            "gacha_present_check": self.gacha_present_check, "gacha_draw": self.gacha_draw,
            "mission_data": self.mission_data, "bingo_data": self.bingo_data,
            **rk.handlers(self), **cv.handlers(self), **cm.handlers(self),
            **inh.handlers(self),
            "dungeon_event_list": self.dungeon_event_list}
        # The kinds that grant: a retry whose effect is in place gets its first answer again.
        for kind in PRESENT_KINDS:
            self.handlers[kind] = replies.once(
                self, kind, lambda a, r, mark, kind=kind: self._presents_settled(a, r, mark, kind),
                lambda a, r, kind=kind: self._receive(a, self._presents_chosen(a, r, kind)))
        for kind in MISSION_KINDS:
            self.handlers[kind] = replies.once(
                self, kind, lambda a, r, mark, kind=kind: self._missions_settled(a, r, mark, kind),
                lambda a, r, kind=kind: self._mission_receive(a, r, kind))
        self.handlers["gacha_start"] = replies.once(
            self, "gacha_start", lambda a, r, mark: dig.still_digging(a["state"], mark),
            self._start_dig)
        self.handlers["bingo_update"] = replies.once(self, "bingo_update", self._bingo_settled,
                                                     self._confirm_bingo)
        self.handlers.update(evolution.handler(self))
        for path, kind in ev.START_KINDS.items():
            self.handlers[path] = lambda a, r, f, kind=kind: self.event_start(a, r, kind)
        for path, kind in ev.RESULT_KINDS.items():
            self.handlers[path] = lambda a, r, f, kind=kind: self.settle_result(a, r, kind)

    def now(self):
        return self.clock.now_ticks()

    def save(self, account):
        self.store.save_state(account["user_id"], account["state"])

    def status(self, account):
        # Recovery moves the pick timer, so the account is saved whenever status is read.
        record = st.status_record(account["state"], self.now())
        self.save(account)
        return record

    # -- session ----------------------------------------------------------------------------

    def check_version(self, account, req, form):
        return {"heroTexture": "1", "monsterTexture": "1", "skillMonsterTex": "1", "csv": "1",
                "serverUrl": self.api_url, "assetServerUrl": self.asset_url, "from": "",
                "to": "", "title": "", "message": ""}

    def regist(self, account, req, form):
        guid = form.get("uid", "")
        if not guid:
            raise ApiError(BAD_REQUEST)
        # A re-sent registration (after a time-out) finds its account instead of failing.
        acc = self.store.account_by_guid(guid)
        if acc is None:
            state = st.new_state(self.master, _name(req, "sName"), self.now(),
                                 sample=self.sample_account)
            # New accounts are asked for a review, on the server's own store page.
            state["showStoreReview"] = 1
            state["storeUrl"] = self.api_url + "page/store"
            if self.new_accounts:
                st.apply_account_fields(state, copy.deepcopy(self.new_accounts))
            acc = self.store.create_account(guid, state)
        return {"registnum": "1", "uid": str(acc["user_id"])}

    def login(self, account, req, form):
        acc = self.store.account_by_guid(form.get("uid", ""))
        if acc is None:
            raise ApiError(UNKNOWN_ACCOUNT)
        now = self.now()
        sid = self.store.new_session(acc["user_id"], now + SESSION_SECONDS * clk.TICKS_PER_SECOND)
        s = acc["state"]
        ms.on_login_day(self.master, s, now, self.game_day())
        self.save(acc)
        return {"sid": sid, "uid": str(acc["user_id"]), "pid": acc["pid"],
                "time": clk.utc_text(now), "freezeTime": s.get("freezeTime", ""),
                "offsetSec": int(s.get("offsetSec", 0)), "forcenotice": 0, "from": "", "to": "",
                "title": "", "message": "",
                "tutorialMainProgress": to_int(s["status"]["maintutorial"]),
                "showStoreReview": int(s.get("showStoreReview", 0)),
                "androidStoreUrl": s.get("storeUrl", ""), "iOSStoreUrl": s.get("storeUrl", "")}

    # -- home and profile -------------------------------------------------------------------

    def home_data(self, account, req, form):
        """Answered from the account state; tests set any of its fields through the control
        endpoint (`POST account` with `state`)."""
        s = account["state"]
        home = s.get("home", {})
        bonus_days = [{"day": str(d), "itemid": str(BONUS_STONE), "itemkind": "7", "num": "10",
                       "specialflg": "0"} for d in range(1, 8)]
        bonus = home.get("loginbonus", {"days": "1", "list": bonus_days})
        received = home.get("loginBonusDay") == self.game_day()
        specials = self.special_bonuses(account)
        decos = home.get("decos", SAMPLE_DECOS)
        return {
            "playerinfo": self.status(account),
            "loginbonus": bonus,
            # The mine has one box beside the daily one per special bonus, no more.
            "specialloginbonuses": specials[:self.special_box_limit],
            "loginbonusflg": "0" if received else "1", "presentflg": 0, "noticeflg": 0,
            "presentcnt": s["status"]["presentcnt"], "noticecnt": s["status"]["noticecnt"],
            "bingocnt": str(home["bingocnt"]) if "bingocnt" in home
            else str(self.bingo_count(account)),
            "decoUnreadCount": int(home.get("decoUnreadCount", 0)), "skinid": "0",
            "monsterlist": {"monsterlist": st.party_monsters(s, s["parties"][0])},
            "bannerlist": {"bannerlist": home.get("banners", SAMPLE_BANNERS)},
            "itemlist": self.item_dates(home, account["state"], self.now()),
            "decos": decos, "rankingclass": str(home.get("rankingclass", "0")),
            "decovisibleflg": str(home.get("decovisibleflg", "1" if decos else "0")),
            "digexpandlist": self.dig_expand_list(home, account["state"], self.now()),
            "monsters": st.monster_responses(s, self.master),
            "missioncnt": int(home["missioncnt"]) if "missioncnt" in home
            else ms.waiting_count(self.master, s, self.now()),
            "plusIncreasePercent": 0, "openEventInfos": self.open_events()}

    def _open_bingo(self, account):
        """The open event ids, the account's cards of the bingo ones made on first sight."""
        ids = {e["eventId"] for e in self.open_events()}
        # A source of the account's own, so that making cards moves no other seeded draw
        # (the stage heroes, the captures) of the shared one.
        rng = random.Random(f"bingo:{account['user_id']}")
        if bg.ensure_cards(self.master, account["state"], rng, ids):
            self.save(account)
        return ids

    def bingo_count(self, account):
        self._open_bingo(account)
        return bg.waiting_count(account["state"])

    def bingo_data(self, account, req, form):
        ids = self._open_bingo(account)
        return {"bingoCards": bg.cards_answer(self.master, account["state"], ids)}

    def _confirm_bingo(self, account, req):
        """Confirms the card's new squares and pays what its lines reach; a monster, hero or
        item the box cannot hold goes to the presents."""
        ids = self._open_bingo(account)
        done = bg.confirm(self.master, account["state"], to_int(_field(req, "cardId")), ids)
        if done is None:
            raise ApiError(BAD_REQUEST)
        card, texts, turned = done
        s = account["state"]
        for text in texts:
            for kind, item_id, count in bg.reward_entries(text):
                if kind in (1, 2, 3) and self._box_room(s) < max(1, count):
                    self.give_present(account, kind, item_id, count, "ビンゴ報酬")
                else:
                    self._give_any(account, kind, item_id, count)
        st.refresh_party_flags(s)
        return {"bingoCard": card, "bingoRewards": [{"reward": t} for t in texts]}, turned

    def _bingo_settled(self, account, req, mark):
        """The squares an update confirmed are still confirmed and the card has no new one."""
        return bg.settled(self.master, account["state"], to_int(_field(req, "cardId")), mark,
                          self._open_bingo(account))

    @staticmethod
    def item_dates(home, state, now):
        """The end dates of the two timed dig items, as clock.utc_text writes them; "0" for an
        item not running. A shop purchase runs one until now + its effect time (`effects`);
        a date set through the control endpoint (`home.itemdates`) stands in its place."""
        dates = home.get("itemdates", {})
        out = {}
        for key, effect in (("digimmediatecompletiondate", "shortening"),
                            ("digrewardplusdate", "rewardup")):
            end = shop.effect_end(state, effect)
            out[key] = str(dates[key]) if key in dates else (clk.utc_text(end) if end > now else "0")
        return out

    @staticmethod
    def dig_expand_list(home, state, now):
        """The rented dig slots with their item and rental end; a list set through the control
        endpoint (`home.digexpandlist`) stands in their place."""
        if "digexpandlist" in home:
            return [{"itemid": str(e.get("itemid", "")), "rentaltime": str(e.get("rentaltime", "0"))}
                    for e in home["digexpandlist"]]
        return [{"itemid": str(s.get("rental_itemid", "")),
                 "rentaltime": clk.utc_text(clk.from_text(s["rental_end"]))}
                for s in dig._slots(state) if s.get("rental_itemid")
                and s.get("rental_end") is not None and clk.from_text(s["rental_end"]) > now]

    def open_events(self):
        """The public sample events whose period holds the server clock (Japan time)."""
        seconds = (self.now() - clk.EPOCH_TICKS) // clk.TICKS_PER_SECOND + 9 * 3600
        now = time.strftime("%Y/%m/%d %H:%M:%S", time.gmtime(seconds))
        return [{"eventId": eid, "isClear": 0} for eid, start, end in self.master.events
                if start <= now <= end]

    def game_day(self):
        """The day number of the server clock in Japan time: the daily bonus resets with it."""
        seconds = (self.now() - clk.EPOCH_TICKS) // clk.TICKS_PER_SECOND + 9 * 3600
        return int(seconds // 86400)

    def special_bonuses(self, account):
        return account["state"].get("home", {}).get("specialloginbonuses", SAMPLE_SPECIAL_BONUSES)

    @staticmethod
    def give_present(account, kind, item_id, num, source, headline="", limit=None, hold=0):
        """A present waits in the box until received; limit is plain ticks (None: no limit)."""
        s = account["state"]
        presents = s.setdefault("presents", [])
        seq = max([to_int(p.get("seq")) for p in presents + s.get("present_history", [])] + [0]) + 1
        presents.append({"seq": seq, "itemkind": to_int(kind), "itemid": to_int(item_id),
                         "num": to_int(num), "source": source, "headline": headline or source,
                         "limit": limit, "hold": hold})
        s["status"]["presentcnt"] = str(len(presents))

    # -- presents -----------------------------------------------------------------------------

    def _live_presents(self, account):
        """The waiting presents; those past their limit leave the box for good."""
        s, now = account["state"], self.now()
        presents = s.setdefault("presents", [])
        kept = [p for p in presents if p.get("limit") is None or _ticks(p.get("limit")) >= now]
        for n, p in enumerate(kept):
            p.setdefault("seq", n + 1)
        s["presents"] = kept
        s["status"]["presentcnt"] = str(len(kept))
        return kept

    @staticmethod
    def _present_record(p):
        limit = p.get("limit")
        return {"presentseq": str(p.get("seq")),
                "receivelimit": "" if limit is None else clk.utc_text(_ticks(limit)),
                "headline": st.b64(str(p.get("headline", ""))),
                "itemid": str(to_int(p.get("itemid"))), "itemkind": str(to_int(p.get("itemkind"))),
                "itemnum": str(to_int(p.get("num", 1))), "isTemporaryHold": to_int(p.get("hold"))}

    def present_data(self, account, req, form):
        """The waiting presents and the received history. Tests seed "presents" (and
        "present_history") through `POST account` `state`: itemkind, itemid, num, headline,
        limit (plain ticks, or null), hold (1: temporarily held)."""
        s = account["state"]
        presents = self._live_presents(account)
        self.save(account)
        return {"presentcnt": str(len(presents)),
                "presentdata": [self._present_record(p) for p in presents],
                "receivedata": [self._present_record(p) for p in s.get("present_history", [])],
                "presentBoxMax": to_int(s.get("presentBoxMax", 100)),
                "receivecnt": str(len(s.get("present_history", [])))}

    @staticmethod
    def _fits(state, present):
        kind, num = to_int(present.get("itemkind")), to_int(present.get("num", 1))
        return kind not in (1, 2, 3) or len(state["box"]) + max(1, num) <= to_int(state["maxbox"])

    def _receive(self, account, chosen):
        """Receives the chosen presents in order; a monster or hero the box cannot hold stays.
        The answer and the sequences received."""
        s = account["state"]
        got, seqs, refused = [], [], 0
        for p in chosen:
            if not self._fits(s, p):
                refused += 1
                continue
            kind, item_id, num = to_int(p.get("itemkind")), to_int(p.get("itemid")), to_int(p.get("num", 1))
            self._give_any(account, kind, item_id, num)
            s["presents"].remove(p)
            s.setdefault("present_history", []).insert(0, dict(p, limit=None))
            seqs.append(str(p.get("seq")))
            got.append({"itemid": str(item_id), "itemkind": str(kind), "itemnum": str(num),
                        "newcollection": "0", "plus": "0"})
        st.refresh_party_flags(s)
        s["status"]["presentcnt"] = str(len(s["presents"]))
        return {"receivecnt": str(len(got)), "unreceivecnt": str(refused), "itemlist": got,
                "playerinfo": st.status_record(s, self.now()),
                "recipeReleaseResponseParams": list(s.get("recipeReleases", []))}, seqs

    def _presents_chosen(self, account, req, kind):
        """The waiting presents a receive of kind names: one by its sequence, all, or all but
        the held ones; an unknown sequence is refused."""
        live = self._live_presents(account)
        if kind == "present_get":
            seq = str(_field(req, "presentseq"))
            chosen = [p for p in live if str(p.get("seq")) == seq]
            if not chosen:
                raise ApiError(BAD_REQUEST)
            return chosen
        if kind == "present_get_elseall":
            return [p for p in live if to_int(p.get("hold")) != 1]
        return list(live)

    def _presents_settled(self, account, req, mark, kind):
        """The presents a receive took are in the history and it would take none now."""
        s = account["state"]
        history = {str(p.get("seq")) for p in s.get("present_history", [])}
        if not all(str(q) in history for q in mark or []):
            return False
        try:
            chosen = self._presents_chosen(account, req, kind)
        except ApiError:
            return True  # the one named is gone: received, as the history says
        return not any(self._fits(s, p) for p in chosen)

    def _give_any(self, account, kind, item_id, num):
        """A reward of any kind: a decoration joins the owned ones, unread; others as _give."""
        s = account["state"]
        if kind != 9:
            self._give(account, kind, item_id, num)
            return
        decos = s.setdefault("home", {}).setdefault("decos", [dict(d) for d in SAMPLE_DECOS])
        if not any(d.get("decoId") == item_id for d in decos):
            decos.append({"decoId": item_id, "status": 0, "createdAt": self._deco_time(self.now())})
            s["home"]["decoUnreadCount"] = int(s["home"].get("decoUnreadCount", 0)) + 1

    # -- missions -----------------------------------------------------------------------------

    def mission_data(self, account, req, form):
        """The missions with a record. A condition this server cannot see is seeded through
        `POST account` `state` "missions"."""
        records = ms.data_records(self.master, account["state"], self.now())
        self.save(account)
        return {"dataMissions": records}

    def _missions_chosen(self, req, kind):
        if kind == "mission_get":
            mission_id = to_int(_field(req, "missionid"))
            return [m for m in self.master.missions if m["id"] == mission_id]
        return ms.chosen_of_type(self.master, to_int(_field(req, "missiontype")),
                                 kind == "mission_get_elseall")

    def _mission_receive(self, account, req, kind):
        s, now = account["state"], self.now()
        if kind == "mission_get":
            try:
                chosen = ms.chosen_one(self.master, s, now, to_int(_field(req, "missionid")))
            except ms.MissionRefused:
                raise ApiError(BAD_REQUEST) from None
        else:
            chosen = self._missions_chosen(req, kind)
        answer = ms.receive(self.master, s, now, chosen,
                            lambda kind, item_id, num: self._give_any(account, kind, item_id, num))
        return answer, ms.paid_marks(s, answer)

    def _missions_settled(self, account, req, mark, kind):
        return ms.settled(self.master, account["state"], self.now(),
                          self._missions_chosen(req, kind), mark)

    # -- decorations --------------------------------------------------------------------------

    @staticmethod
    def _deco_time(ticks):
        seconds = (ticks - clk.EPOCH_TICKS) // clk.TICKS_PER_SECOND
        return time.strftime("%Y/%m/%d %H:%M:%S", time.gmtime(seconds))

    @staticmethod
    def _decos(account):
        home = account["state"].setdefault("home", {})
        return home.setdefault("decos", [dict(d) for d in SAMPLE_DECOS])

    def deco_data(self, account, req, form):
        """The owned decorations; the list counts as read."""
        decos = self._decos(account)
        account["state"]["home"]["decoUnreadCount"] = 0
        self.save(account)
        return {"decoDetails": [{"decoId": to_int(d.get("decoId")), "status": to_int(d.get("status")),
                                 "createdAt": str(d.get("createdAt", ""))} for d in decos]}

    def deco_set(self, account, req, form):
        """decoId (a JSON number) of an owned decoration is set; 0 takes the set one off."""
        deco_id = _field(req, "decoId", None)
        if not isinstance(deco_id, int) or isinstance(deco_id, bool):
            raise ApiError(BAD_REQUEST)
        decos = self._decos(account)
        if deco_id != 0 and not any(to_int(d.get("decoId")) == deco_id for d in decos):
            raise ApiError(BAD_REQUEST)
        for d in decos:
            d["status"] = 1 if deco_id != 0 and to_int(d.get("decoId")) == deco_id else 0
        self.save(account)
        return {}

    def loginbonus_get(self, account, req, form):
        """Today's daily bonus goes into the present list once per game day."""
        home = account["state"].setdefault("home", {})
        today = self.game_day()
        if home.get("loginBonusDay") != today:
            bonus = home.get("loginbonus")
            items = (bonus or {}).get("list") or []
            day = to_int((bonus or {}).get("days", "1"))
            item = items[day - 1] if 1 <= day <= len(items) else {"itemkind": "7", "itemid": str(BONUS_STONE), "num": "10"}
            home["loginBonusDay"] = today
            self.give_present(account, item.get("itemkind"), item.get("itemid"), item.get("num"), "loginbonus")
            self.save(account)
        return {"playerinfo": self.status(account)}

    def special_loginbonus_get(self, account, req, form):
        """The special bonus of loginBonusSeq (a JSON number) is received once: its box opens."""
        seq = _field(req, "loginBonusSeq", None)
        if not isinstance(seq, int) or isinstance(seq, bool):
            raise ApiError(BAD_REQUEST)
        specials = [dict(b) for b in self.special_bonuses(account)]
        entry = next((b for b in specials if b.get("loginBonusSeq") == seq), None)
        if entry is None:
            raise ApiError(BAD_REQUEST)
        if entry.get("isClose") == 1:
            entry["isClose"] = 0
            account["state"].setdefault("home", {})["specialloginbonuses"] = specials
            self.give_present(account, entry.get("itemKind"), entry.get("itemID"), entry.get("itemNum"),
                              "special%d" % seq)
            self.save(account)
        return {"playerinfo": self.status(account)}

    def notice_page(self, uid, sid):
        """The notice page for a live session of user uid: (found, html). Opening it reads the
        notices, so the account's unread count goes to 0."""
        user = self.store.session_user(sid or "", self.now()) if sid else None
        if user is None or str(user) != str(uid):
            return False, "<html><body><h1>Error</h1><p>This page is not available.</p></body></html>"
        account = self.store.account_by_user_id(user)
        if account is None:
            return False, "<html><body><h1>Error</h1><p>This page is not available.</p></body></html>"
        account["state"]["status"]["noticecnt"] = "0"
        self.save(account)
        return True, ("<html><head><title>お知らせ</title></head><body><h1>お知らせ</h1>"
                      "<p>ローカルサーバーからのお知らせです。</p></body></html>")

    def user_info(self, account, req, form):
        s = account["state"]
        status = self.status(account)
        cleared = sum(1 for c in s["clears"].values() if c["rank"] != "Z")
        total = max(1, len(self.master.stages))
        monsterrate, herorate = st.book_rates(s, self.master)
        return {"maxcombo": str(s.get("maxcombo", 0)), "clearrate": str(cleared * 100 // total),
                "name": status["name"], "lv": status["lv"], "exp": status["exp"],
                "monsterrate": str(monsterrate), "herorate": str(herorate),
                "nextexp": status["exp_next"], "axelv": status["axelv"]}

    def user_name_change(self, account, req, form):
        account["state"]["status"]["name"] = _checked_name(req, "sName")
        self.save(account)

    def ngword_check(self, account, req, form):
        # A check posted without a body asks about the empty word, which holds nothing refused.
        _checked_name({} if req is None else req, "word")

    def tutorial_update(self, account, req, form):
        status = account["state"]["status"]
        kind = to_int(_field(req, "tutorialkind"))
        if kind == 0:
            status["maintutorial"] = str(to_int(_field(req, "progress")))
        elif 1 <= kind <= 14:
            # Sub-tutorial t is the t-th digit from the right.
            digits = list(status["subtutorial"].rjust(kind + 1, "0"))
            digits[len(digits) - 1 - kind] = "1"
            status["subtutorial"] = "".join(digits)
        self.save(account)

    def tutorial_skip(self, account, req, form):
        account["state"]["status"]["maintutorial"] = str(st.MAIN_TUTORIAL_END)
        self.save(account)

    # -- box and parties --------------------------------------------------------------------

    def box_data(self, account, req, form):
        return st.box_data_record(account["state"])

    def collection_monster_data(self, account, req, form):
        answer = st.collection_monster_record(account["state"], self.master)
        self.save(account)
        return answer

    def collection_hero_data(self, account, req, form):
        answer = st.collection_hero_record(account["state"], self.master)
        self.save(account)
        return answer

    def collection_newrecipe_data(self, account, req, form):
        answer = st.collection_newrecipe_record(account["state"], self.master)
        self.save(account)
        return answer

    def party_list(self, account, req, form):
        s = account["state"]
        return {"num": str(len(s["parties"])), "maxcost": s["maxcost"],
                "partylist": [{"partyno": p["partyno"], "partyname": p["partyname"],
                               "monsterlist": st.party_monsters(s, p)} for p in s["parties"]]}

    def party_member_change(self, account, req, form):
        s = account["state"]
        p = st.party(s, _field(req, "partyno"))
        order = to_int(_field(req, "orderno"))
        entry = st.box_entry(s, _field(req, "boxseq"))
        if p is None or not 1 <= order <= st.PARTY_SIZE or entry is None or entry["boxkind"] != "2":
            raise ApiError(BAD_REQUEST)
        # Each slot is one block level, so one monster stands in at most one slot of a party.
        if any(seq == entry["boxseq"] for i, seq in enumerate(p["members"]) if i != order - 1):
            raise ApiError(BAD_REQUEST)
        p["members"][order - 1] = entry["boxseq"]
        st.refresh_party_flags(s)
        self.save(account)

    def party_name_set(self, account, req, form):
        p = st.party(account["state"], _field(req, "partyno"))
        if p is None:
            raise ApiError(BAD_REQUEST)
        p["partyname"] = _name(req, "partyname")
        self.save(account)

    def box_favorite_set(self, account, req, form):
        entry = st.box_entry(account["state"], _field(req, "monsterseq"))
        if entry is None:
            raise ApiError(BAD_REQUEST)
        entry["favoriteflg"] = "1" if str(_field(req, "favorite")) == "1" else "0"
        self.save(account)
        return {}

    def box_confirm(self, account, req, form):
        """The player saw the box full: the count and capacity seen are kept (the answer is the
        bare envelope); a later confirmation replaces them."""
        s = account["state"]
        s["box_confirmed"] = {"num": str(len(s["box"])), "maxbox": str(s["maxbox"])}
        self.save(account)

    # -- lands, dungeons, stages ------------------------------------------------------------

    def _clear(self, account, stage, dark=False):
        key = f"{stage['land']}_{stage['dungeon']}_{stage['stage']}" + ("_dark" if dark else "")
        return account["state"]["clears"].get(key)

    def _is_open(self, account, stage, dark=False):
        """Stages open one after another in (land, dungeon, stage) order; the dark dungeons
        keep clears of their own, and open only with the account's dark flag."""
        if dark and account["state"]["flags"].get("darkstageopenflg") != "1":
            return False
        i = self.master.stage_index(stage)
        if i == 0:
            return True
        prev = self._clear(account, self.master.stages[i - 1], dark)
        return prev is not None and prev["rank"] != "Z"

    def weekday(self):
        """The server clock's day kind in Japan time: 1 Monday .. 7 Sunday."""
        seconds = (self.now() - clk.EPOCH_TICKS) // clk.TICKS_PER_SECOND + 9 * 3600
        return time.gmtime(seconds).tm_wday + 1

    def dungeon_land_list(self, account, req, form):
        flags = account["state"]["flags"]
        visible = flags.get("darkstagevisibleflg") == "1"
        lands = []
        for dark in ([False, True] if visible else [False]):
            for land_id, name in self.master.lands:
                first = next((s for s in self.master.stages if s["land"] == land_id), None)
                is_open = first is not None and self._is_open(account, first, dark)
                lands.append({"landid": str(land_id), "landname": st.b64(name),
                              "openflg": "1" if is_open else "0", "datakind": "0",
                              "dailykind": "0", "darkstageflg": "1" if dark else "0",
                              "publicflg": "1"})
        day = self.weekday()
        daily = self.master.daily_of(day)
        events = self.open_events()
        if daily and any(e["eventId"] == DAILY_EVENT for e in events):
            lands.append({"landid": str(daily[0]["land"]), "landname": st.b64("曜日ダンジョン"),
                          "openflg": "1", "datakind": "1", "dailykind": str(day),
                          "darkstageflg": "0", "publicflg": "1"})
        return {"landlist": lands,
                "subtutorialinfo": self._sub_tutorial_info(account, visible),
                "darkstageopenflg": flags.get("darkstageopenflg", "0"),
                "darkstagevisibleflg": flags.get("darkstagevisibleflg", "0"),
                "openEventInfos": events}

    @staticmethod
    def _sub_tutorial_done(account, kind):
        digits = account["state"]["status"]["subtutorial"]
        return len(digits) > kind and digits[len(digits) - 1 - kind] == "1"

    def _sub_tutorial_info(self, account, dark_visible):
        """Where the dark-stage tutorial opens (the first stage, in the dark dungeons), flagged
        while the dark dungeons are visible and sub-tutorial 11 has not been reported."""
        first = self.master.stages[0]
        pending = dark_visible and not self._sub_tutorial_done(account, SUB_TUTORIAL_DARK_START)
        return {"landid": str(first["land"]), "dungeonid": str(first["dungeon"]),
                "stageid": str(first["stage"]), "datakind": "0",
                "subtutorial11flg": "1" if pending else "0"}

    def heroes_of_stage(self, account, stage):
        captured = set(account["state"]["heroes"])
        ids = list(dict.fromkeys(stage["encounter"] + [stage["boss"]]))
        return [{"heroid": str(h), "status": "1" if h in captured else "0",
                 "discovery": "1" if h in captured else "0",
                 "bossflg": "1" if h == stage["boss"] else "0"} for h in ids]

    def _mark_opened(self, state, stage, dark, daily):
        """A first clear opens the next stage (and with a stage 1 its dungeon): both are
        listed as new until the next stage start."""
        if daily:
            return
        i = self.master.stage_index(stage)
        if i + 1 >= len(self.master.stages):
            state.pop("opened", None)
            return
        nxt = self.master.stages[i + 1]
        state["opened"] = {"land": nxt["land"], "dungeon": nxt["dungeon"], "stage": nxt["stage"],
                           "dark": bool(dark)}

    @staticmethod
    def _is_opened(account, land, dark, dungeon, stage=None):
        o = account["state"].get("opened")
        if not o or (o["land"], o["dark"], o["dungeon"]) != (land, dark, dungeon):
            return False
        return o["stage"] == stage if stage is not None else o["stage"] == 1

    def _stage_entry(self, account, s, dark=False, always_open=False):
        c = self._clear(account, s, dark)
        return {
            "stageid": str(s["stage"]), "stagename": st.b64(s["name"]),
            "clearrank": c["rank"] if c else "",
            "hiscore": str(c["hiscore"] if c else 0), "cost": str(s["cost"]),
            "openflg": "1" if always_open or self._is_open(account, s, dark) else "0",
            "newflg": "1" if not always_open and self._is_opened(
                account, s["land"], dark, s["dungeon"], s["stage"]) else "0",
            "herolist": self.heroes_of_stage(account, s),
            "itemlist": self.reward_items(s["firstReward"])}

    @staticmethod
    def reward_items(text):
        return [{"itemid": str(i), "itemkind": str(k), "itemnum": str(n)}
                for k, i, n in _rewards(text)]

    def _dungeon_entry(self, account, land, d, stages, name, event, dark=False, daily=False):
        items = [self._stage_entry(account, s, dark, daily) for s in stages]
        cleared = sum(1 for i in items if i["clearrank"] not in ("", "Z"))
        heroes = {}
        for i in items:
            for h in i["herolist"]:
                heroes[h["heroid"]] = {"heroid": h["heroid"], "status": h["status"]}
        return {
            "eventid": str(event), "dungeonid": str(d), "dungeonname": st.b64(name),
            "percent": str(cleared * 100 // max(1, len(stages))),
            "openflg": "1" if items and items[0]["openflg"] == "1" else "0",
            "newflg": "1" if not daily and self._is_opened(account, land, dark, d) else "0",
            "stagelist": items, "herolist": list(heroes.values())}

    def dungeon_list(self, account, req, form):
        land = to_int(_field(req, "landid"))
        dark = str(_field(req, "darkstageflg", "0")) == "1"
        dungeons = []
        if str(_field(req, "datakind", "0")) == "1":
            # The daily land: today's dungeons of the daily event, every stage open.
            today = self.master.daily_of(self.weekday())
            for d in sorted({s["dungeon"] for s in today if s["land"] == land}):
                stages = [s for s in today if s["land"] == land and s["dungeon"] == d]
                name = self.master.daily_dungeon_names.get((land, d), f"Daily {d}")
                dungeons.append(self._dungeon_entry(account, land, d, stages, name, DAILY_EVENT,
                                                    daily=True))
        elif not dark or account["state"]["flags"].get("darkstagevisibleflg") == "1":
            for d in self.master.dungeons_of(land):
                stages = [s for s in self.master.stages if s["land"] == land and s["dungeon"] == d]
                dungeons.append(self._dungeon_entry(account, land, d, stages,
                                                    self.master.dungeon_name(land, d), 0, dark))
        return {"boxfull": account["state"]["status"]["boxfull"], "dungeonlist": dungeons,
                "playerinfo": self.status(account)}

    def stage_start(self, account, req, form):
        s = account["state"]
        key = (to_int(_field(req, "landid")), to_int(_field(req, "dungeonid")),
               to_int(_field(req, "stageid")))
        dark = str(_field(req, "darkstageflg", "0")) == "1"
        daily = to_int(_field(req, "eventid")) == DAILY_EVENT
        partyno = to_int(_field(req, "partyno"))
        if daily:
            stage = self.master.daily_stage(*key)
            is_open = stage is not None and stage["day"] == self.weekday()
        else:
            stage = self.master.stage(*key)
            is_open = stage is not None and self._is_open(account, stage, dark)
        if not is_open or st.party(s, partyno) is None:
            raise ApiError(STAGE_CLOSED)
        return self._open_battle(account, req, stage, partyno, dark=dark, daily=daily)

    def dungeon_event_list(self, account, req, form):
        event, land = to_int(_field(req, "eventId")), to_int(_field(req, "landId"))
        # Listed outside its windows too: the client shows a closed guerrilla dungeon masked.
        if not ev.check_open(self, event, windows=False):
            raise ApiError(ev.EVENT_CLOSED)
        dungeons = ev.dungeon_list(self, account, event, land)
        self.save(account)
        return {"boxfull": account["state"]["status"]["boxfull"], "dungeonlist": dungeons,
                "playerinfo": self.status(account)}

    def event_start(self, account, req, kind):
        s = account["state"]
        event = to_int(_field(req, "eventid"))
        if not ev.check_open(self, event, kind):
            raise ApiError(ev.EVENT_CLOSED)
        stage = self.master.event_stage(event, to_int(_field(req, "landid")),
                                        to_int(_field(req, "dungeonid")),
                                        to_int(_field(req, "stageid")))
        partyno = to_int(_field(req, "partyno"))
        if (stage is None or stage not in ev.open_stages(self.master, s, event, stage["land"])
                or st.party(s, partyno) is None):
            raise ApiError(STAGE_CLOSED)
        return self._open_battle(account, req, stage, partyno, event=event, event_kind=kind)

    def _open_battle(self, account, req, stage, partyno, **where):
        """The start every stage kind shares: a re-sent start gets its open battle back, a new
        one is refused on a full box or short picks, else it becomes the one open battle."""
        s = account["state"]
        retried = self._retried_start(s, req)
        if retried is not None:
            seq, battle = retried
            return self._stage_start_answer(s, seq, battle)
        if s["status"]["boxfull"] == "1":
            raise ApiError(BOX_FULL)
        if not st.spend_picks(s, stage["cost"], self.now()):
            raise ApiError(NOT_ENOUGH_PICKS)
        pool = stage["encounter"] or [stage["boss"]]
        heroes = [self.rng.choice(pool), self.rng.choice(pool), stage["boss"]]
        if self.stage_heroes is not None:
            heroes = list(self.stage_heroes)
        seq = str(account["user_id"] * 1000000 + s["next_battle"])
        s["next_battle"] += 1
        # New until the player goes on to a battle, not for one list only: after a clear that
        # opened a dungeon the client asks for the land's list twice (once to choose, once to
        # show it), and the list it shows must still mark the new dungeon.
        s.pop("opened", None)
        battle = {"land": stage["land"], "dungeon": stage["dungeon"], "stage": stage["stage"],
                  "partyno": partyno, "heroes": heroes, "dark": False, "daily": False,
                  "start": req, **where}
        s["battles"] = {seq: battle}
        self.save(account)
        return self._stage_start_answer(s, seq, battle)

    @staticmethod
    def _retried_start(s, req):
        """The open battle when this start's body is the one that opened it: a client that
        could not read the start's answer sends the same body again, and must get the same
        battle without paying for it twice. Once the battle's result is in, the same body is
        a new start."""
        for seq, battle in s.get("battles", {}).items():
            if battle.get("start") == req:
                return seq, battle
        return None

    def _stage_start_answer(self, s, seq, battle):
        members = [st.box_entry(s, m) for m in st.party(s, battle["partyno"])["members"]]
        heroes = battle["heroes"]
        return {"stageseq": seq, "favorable_damage": "1.5", "unfavorable_damage": "0.5",
                "blocktype1_attack_factor": "1.0", "blocktype2_attack_factor": "1.0",
                "blocktype3_attack_factor": "1.0", "blocktype4_attack_factor": "1.0",
                "blocktype5_attack_factor": "1.0", "defense_factor": "1.0",
                "herolist": [{"heroid": str(h)} for h in heroes],
                "monsters": st.monster_responses(s, self.master, [m for m in members if m])}

    def _roll(self, setting, ratio):
        if setting == "all":
            return True
        if setting == "none":
            return False
        p = ratio if ratio <= 1 else ratio / 100.0  # a fraction or a percentage
        return self.rng.random() < p

    def _captured(self, ratio):
        return self._roll(self.capture, ratio)

    def _treasures(self, account, battle, catches):
        """One roll per roster hero against the treasure ratio the report gives for it; each
        found treasure is an item of the item table in a chest of colour 1 to 4 (the colours
        the client draws) with as many stars, given to the account at once."""
        ratios = {}
        for c in catches:
            if isinstance(c, dict):
                r = c.get("gettreasureratio", 0)
                ratios.setdefault(to_int(c.get("heroid")), r if isinstance(r, (int, float)) else 0)
        out = []
        for hid in battle.get("heroes", []):
            if not self.master.items or not self._roll(self.treasure, float(ratios.get(hid, 0))):
                continue
            item_id, kind = self.rng.choice(self.master.items)
            color = self.rng.randint(1, 4)
            num = self.rng.randint(1, 3)
            self._give(account, kind, item_id, num)
            out.append({"itemid": str(item_id), "itemkind": str(kind), "itemnum": str(num),
                        "itemstar": str(color), "boxcolor": str(color)})
        return out

    def _player_snapshot(self, account):
        status = account["state"]["status"]
        return {"level": status["lv"], "power": status["power"], "exp": status["exp"],
                "exp_prev": status["exp_prev"], "exp_next": status["exp_next"],
                "axe": status["axe"], "cost": account["state"]["maxcost"]}

    def _give(self, account, kind, item_id, count):
        s, status, now = account["state"], account["state"]["status"], self.now()
        if kind in (1, 2, 3):
            bait = self.master.bait_table().get(item_id) if kind == 3 else None
            for _ in range(max(1, count)):
                entry = st.add_box_entry(s, str(kind), item_id, now)
                if bait:
                    # The experience a composition previews and gives: the entry's own.
                    entry["exp"] = str(bait["exp"])
            if kind == 1:
                st.capture_hero(s, item_id)
        elif kind == 5:
            status["axe"] = str(to_int(status["axe"]) + count)
        elif kind == 6:
            status["power"] = str(to_int(status["power"]) + count)
        elif kind == 7:
            status["freegold"] = str(to_int(status["freegold"]) + count)
            status["gold"] = str(to_int(status["freegold"]) + to_int(status["paygold"]))

    def stage_result(self, account, req, form):
        return self.settle_result(account, req, None)

    def settle_result(self, account, req, event_kind):
        """A battle's result, by the kind of its start (None for the campaign's)."""
        seq = str(_field(req, "stageseq"))
        settled = self.store.settled_result(seq)
        if settled is not None and settled[0] == account["user_id"]:
            return settled[1]  # a re-sent report is not applied twice
        s = account["state"]
        battle = s["battles"].get(seq)
        if battle is None or battle.get("event_kind") != event_kind:
            raise ApiError(UNKNOWN_BATTLE)
        s["battles"].pop(seq)
        where = (battle["land"], battle["dungeon"], battle["stage"])
        daily = battle.get("daily", False)
        if event_kind is not None:
            stage = self.master.event_stage(battle["event"], *where)
        else:
            stage = self.master.daily_stage(*where) if daily else self.master.stage(*where)
        rank = _rank_text(_field(req, "rank"))
        cleared = rank != "Z"
        score = to_int(_field(req, "score"))
        s["maxcombo"] = max(s.get("maxcombo", 0), to_int(_field(req, "combo")))
        try:
            catches = json.loads(_field(req, "herolist") or "[]")
        except ValueError:
            raise ApiError(BAD_REQUEST) from None
        if not isinstance(catches, list):
            raise ApiError(BAD_REQUEST)

        before = self._player_snapshot(account)
        heroes_out = []
        # Only the heroes this stage start drew can be caught, each slot once, and none
        # past the box limit: the client's list is a claim, not a fact.
        drawn = list(battle.get("heroes", []))
        # A won battle of the main tutorial catches at least its first hero, as the lessons
        # after it show a caught hero and put heroes to dig (the roll is drawn as before, so
        # the seeded sequence stays as it was).
        sure = cleared and st.in_main_tutorial(s) and self.capture != "none"
        for c in catches:
            hid = to_int(c.get("heroid")) if isinstance(c, dict) else 0
            if hid not in battle.get("heroes", []) or len(heroes_out) >= len(battle["heroes"]):
                continue  # no hero of this battle: nothing to answer for
            ratio = c.get("getratio", 0) if isinstance(c, dict) else 0
            box_full = len(s["box"]) >= to_int(s["maxbox"])
            got = (cleared and hid in drawn and not box_full
                   and isinstance(ratio, (int, float)) and self._captured(float(ratio)))
            got = got or (sure and not heroes_out and not box_full)
            new = got and hid not in s["heroes"]
            if got:
                drawn.remove(hid)
                self._give(account, 1, hid, 1)
            heroes_out.append({"heroId": hid, "captureFlag": 1 if got else 0,
                               "newFlag": 1 if new else 0, "collectionNum": len(s["heroes"])})

        treasures = self._treasures(account, battle, catches) if cleared else []

        gain_exp = stage["godExp"] if cleared else 0
        gain_power = stage["power"] if cleared else 0
        st.set_player_exp(s, self.master, to_int(s["status"]["exp"]) + gain_exp)
        s["status"]["power"] = str(to_int(s["status"]["power"]) + gain_power)

        monsters_out = []
        for seqno in st.party(s, battle["partyno"])["members"]:
            e = st.box_entry(s, seqno)
            if e is None:
                continue
            mid, limit = to_int(e["id"]), max(1, to_int(e["lvlimit"]))
            old = self.master.monster_level(mid, to_int(e["exp"]), limit)
            gain = stage["monsterExp"] if cleared else 0
            new_exp = to_int(e["exp"]) + gain
            new = self.master.monster_level(mid, new_exp, limit)
            e["exp"], e["lv"] = str(new_exp), str(new[0])
            attack = str(self.master.monsters.get(mid, {}).get("attack", 0))
            monsters_out.append({
                "monsterid": e["id"], "getexp": str(gain), "maxlevel": str(limit),
                "before": {"level": str(old[0]), "exp": str(new_exp - gain), "minexp": str(old[1]),
                           "maxexp": str(old[2]), "attack": attack},
                "after": {"level": str(new[0]), "exp": str(new_exp), "minexp": str(new[1]),
                          "maxexp": str(new[2]), "attack": attack}})

        # The dark and the daily dungeons keep clears of their own.
        key = (f"{battle['land']}_{battle['dungeon']}_{battle['stage']}"
               + ("_dark" if battle.get("dark") else "") + ("_daily" if daily else ""))
        old_clear = s["clears"].get(key)
        first_rewards = []
        if event_kind is not None:
            first = ev.record_result(s, battle, rank, score, RANKS)
            if event_kind == ev.HIERARCHY:
                rk.record_best(s, battle["event"], score)
        else:
            first = cleared and (old_clear is None or old_clear["rank"] == "Z")
            if first:
                self._mark_opened(s, stage, battle.get("dark", False), daily)
        if first:
            for kind, item_id, count in _rewards(stage["firstReward"]):
                self._give(account, kind, item_id, count)
                first_rewards.append({"itemKind": kind, "itemId": item_id, "itemNum": count,
                                      "isPresent": 0})
        if event_kind is None:
            best = old_clear or {"rank": "Z", "hiscore": 0}
            if RANKS[rank] > RANKS[best["rank"]]:
                best["rank"] = rank
            best["hiscore"] = max(best["hiscore"], score)
            s["clears"][key] = best
        ms.on_stage_result(self.master, s, self.now(), battle, stage["name"], cleared, score,
                           to_int(_field(req, "combo")))
        bg.on_battle(self.master, s, battle, cleared, score, to_int(_field(req, "combo")))
        st.refresh_party_flags(s)

        answer = {
            "herolist": heroes_out, "herocollectmax": str(self.master.hero_book_size()),
            "monsterlist": monsters_out,
            "player": {"level": s["status"]["lv"], "getpower": str(gain_power),
                       "getexp": str(gain_exp), "before": before,
                       "after": self._player_snapshot(account)},
            "item": treasures, "boxlist": st.box_data_record(s), "playerinfo": self.status(account),
            "recipeReleaseResponseParams": [], "finalScore": score, "finalRank": RANKS[rank],
            "firstClearRewards": first_rewards}
        self.save(account)
        self.store.settle_result(seq, account["user_id"], answer)
        return answer

    # -- account transfer -------------------------------------------------------------------

    def transfer_confirm(self, account, req, form):
        code = self.store.code_of(account["user_id"])
        if code is None or code["used"]:
            flag = "0"
        else:
            flag = "1" if code["expires_ticks"] > self.now() else "2"
        return {"issueflg": flag}

    def transfer_issue(self, account, req, form):
        password = _field(req, "passward") or ""
        if not isinstance(password, str) or not password:
            raise ApiError(BAD_REQUEST)
        code = self.store.issue_code(account["user_id"], password,
                                     self.now() + TRANSFER_CODE_SECONDS * clk.TICKS_PER_SECOND)
        return {"transfercode": code}

    def transfer_verify(self, account, req, form):
        """Moves the account behind the code to the GUID of the posting device, whose own
        account (if it registered one) is left behind unreachable."""
        password = _field(req, "passward") or ""
        if not isinstance(password, str):
            raise ApiError(BAD_REQUEST)
        user_id, err = self.store.check_code(to_int(_field(req, "transfercode")), password,
                                             self.now())
        if err is not None:
            # A wrong password answers as an unknown code, so codes cannot be told apart.
            raise ApiError({"unknown": CODE_UNKNOWN, "expired": CODE_EXPIRED,
                            "password": CODE_UNKNOWN}[err])
        if not self.store.rebind_guid(user_id, form.get("uid", "")):
            raise ApiError(BAD_REQUEST)

    # -- dig slots ----------------------------------------------------------------------------

    def gacha_info(self, account, req, form):
        # One answer serves both screens: the account's dig slots and the sample lotteries.
        shop.lock_ended_rentals(account["state"], self.now())
        answer = dig.gacha_info(self, account, canned.Answers().get("gacha_info"))
        # A reward-up bought in the shop runs on every slot that has none of its own.
        reward = (account["state"].get("effects") or {}).get("rewardup")
        if shop.effect_end(account["state"], "rewardup") > self.now():
            for record in answer["normallist"]:
                if record.get("rewardup_endtime", "0") == "0":
                    record.update(rewardup_endtime=clk.utc_text(clk.from_text(reward["end"])),
                                  rewardup_name=st.b64(str(reward.get("name", ""))),
                                  rewardup_effectnum=str(to_int(reward.get("effectnum"))))
        # The account's running effects at the top, as the items-in-use dialog reads them.
        answer.update(dig.running_effects(account["state"], self.now()))
        answer["speciallist"] = self.catalogue.speciallist()
        return answer

    def gacha_end(self, account, req, form):
        return dig.gacha_end(self, account, _field(req, "gridid"))

    def _start_dig(self, account, req):
        return dig.gacha_start(self, account, _field(req, "gridid"), _field(req, "herolist"),
                               _field(req, "recipeID", 0))

    def gacha_estimate(self, account, req, form):
        return dig.gacha_estimate(self, account, _field(req, "gridid"), _field(req, "herolist"))

    # -- debug kinds ------------------------------------------------------------------------

    def debug_set_axe(self, account, req, form):
        account["state"]["status"]["axe"] = str(to_int(_field(req, "axe")))
        self.save(account)

    def debug_set_power(self, account, req, form):
        account["state"]["status"]["power"] = str(to_int(_field(req, "power")))
        self.save(account)

    DEBUG_GIFT_KINDS = {1, 2, 3, 5, 6, 7, 9}

    def debug_add_item(self, account, req, form):
        """Puts the item into the present box; a kind the box cannot hold or a count below 1
        is refused."""
        kind, item_id = to_int(_field(req, "itemkind")), to_int(_field(req, "itemid"))
        num = to_int(_field(req, "itemnum"))
        if kind not in self.DEBUG_GIFT_KINDS or num < 1 or item_id < 1:
            raise ApiError(BAD_REQUEST)
        self.give_present(account, kind, item_id, num, "デバッグ")
        self.save(account)

    def debug_collection_monster(self, account, req, form):
        """Every monster of the tables joins the monster book."""
        s = account["state"]
        seen = s.setdefault("book_monsters", [])
        seen += [str(i) for i in sorted(self.master.monsters) if str(i) not in seen]
        self.save(account)

    def debug_collection_hero(self, account, req, form):
        """Every hero of the tables is captured, as the hero book counts them."""
        for hero_id in sorted(self.master.heroes):
            st.capture_hero(account["state"], hero_id)
        self.save(account)

    def debug_set_offset(self, account, req, form):
        account["state"]["offsetSec"] = to_int(_field(req, "offsetSec"))
        self.save(account)

    def debug_delete_user(self, account, req, form):
        # The account and its sessions go: the device's next login is an unknown GUID.
        self.store.delete_account(account["user_id"])

    def debug_stage_clear(self, account, req, form):
        """Clears every stage up to the given one (in stage order), rank S for a new clear."""
        target = (to_int(_field(req, "landId")), to_int(_field(req, "dungeonId")),
                  to_int(_field(req, "stageId")))
        order = [(s["land"], s["dungeon"], s["stage"]) for s in self.master.stages]
        if target not in order:
            raise ApiError(BAD_REQUEST)
        clears = account["state"]["clears"]
        for land, dungeon, stage in order[:order.index(target) + 1]:
            best = clears.setdefault(f"{land}_{dungeon}_{stage}", {"rank": "Z", "hiscore": 0})
            if best["rank"] == "Z":
                best["rank"] = "S"
        st.refresh_party_flags(account["state"])
        self.save(account)

    def debug_freeze(self, account, req, form):
        s = account["state"]
        value = _field(req, "freezeTime")
        s["freezeTime"] = "" if value is None else str(value)
        self.save(account)

    # -- lottery list and shop items --------------------------------------------------------

    def shop_data(self, account, req, form):
        now = self.now()
        answer = {"list": self.catalogue.shop_list(now, st.in_main_tutorial(account["state"]))}
        # Running effects only: an effect that has ended, or none, leaves its key out.
        for key in ("shortening", "rewardup"):
            end = shop.effect_end(account["state"], key)
            if end > now:
                answer[key + "_end"] = clk.utc_text(end)
        return answer

    def shop_buy(self, account, req, form):
        item = self.catalogue.shop_item(_field(req, "itemid"))
        if item is None:
            raise ApiError(BAD_REQUEST)
        try:
            if str(_field(req, "buykind")) == "1":
                return shop.purchase(self, account, item, req)
            return shop.quote(self, account, item, to_int(_field(req, "gridid")))
        except shop.Refused as e:
            raise ApiError(e.code) from None

    # -- lottery draws ------------------------------------------------------------------------

    KEPT_DRAWS = 20  # answered draws kept for their retries

    def _draw_order(self, req):
        """The lottery and the count a present check or a draw names; refused unless the
        lottery is listed with prizes and the count is 1 or 10."""
        lottery = self.catalogue.lottery(_field(req, "gachaid"))
        times = to_int(_field(req, "gachanum"))
        if lottery is None or times not in (1, 10) or not lottery.get("itemlist"):
            raise ApiError(BAD_REQUEST)
        return lottery, times

    @staticmethod
    def _box_room(s):
        return max(0, to_int(s["maxbox"]) - len(s["box"]))

    def gacha_present_check(self, account, req, form):
        _, times = self._draw_order(req)
        s = account["state"]
        return {"presentBoxCnt": len(self._live_presents(account)),
                "presentBoxOverCnt": max(0, times - self._box_room(s))}

    def gacha_draw(self, account, req, form):
        """Charges the listed price (the posted gold is only what the client showed), draws
        and hands out the prizes, all written in one save: a refused price or a lost write
        changes nothing. A draw sent again with the same drawkey gets the first answer."""
        s = account["state"]
        key = _field(req, "drawkey")
        key = key if isinstance(key, str) else ""  # absent or null: a draw of its own
        settled = s.get("draws", {})
        if key and key in settled:
            return settled[key]
        lottery, times = self._draw_order(req)
        try:
            prices.charge(s["status"], self.catalogue.draw_price(lottery, times) or 0)
        except prices.ShortBalance as e:
            raise ApiError(e.code) from None
        items, presents = [], []
        # The monster book is every monster ever owned; a box entry from before it counts too.
        owned = {to_int(i) for i in s.get("book_monsters", [])}
        owned.update(to_int(e["id"]) for e in s["box"] if e["boxkind"] == "2")
        for line in self.catalogue.draw(lottery, times, self.rng):
            kind, item_id = to_int(line.get("itemkind")), to_int(line.get("itemid"))
            num = max(1, to_int(line.get("itemnum")))
            new = kind == 2 and item_id not in owned
            if new:
                owned.add(item_id)
            if kind in (1, 2, 3) and self._box_room(s) < num:
                self.give_present(account, kind, item_id, num, "ガチャ")
                presents.append({"itemid": str(item_id), "itemkind": str(kind),
                                 "itemnum": str(num)})
            else:
                self._give(account, kind, item_id, num)
            items.append(dict(line, itemnum=str(num), newflag="1" if new else "0"))
        st.refresh_party_flags(s)
        s["next_draw"] = to_int(s.get("next_draw", 1)) + 1
        answer = {"playerinfo": st.status_record(s, self.now()), "itemlist": items,
                  "presentlist": presents, "gachaseq": str(s["next_draw"] - 1)}
        if key:
            settled[key] = answer
            while len(settled) > self.KEPT_DRAWS:
                settled.pop(next(iter(settled)))
            s["draws"] = settled
        self.save(account)
        return answer
