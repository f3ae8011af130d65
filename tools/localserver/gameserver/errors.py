"""The refusal every handler raises and the result codes it carries, apart from the handlers
so that each module of kinds reads them without importing the game that imports it."""

# Result codes this server answers with besides "0000". The client treats "0013" as an
# expired session (silent re-login); the others come from the error-code table.
SESSION_EXPIRED = "0013"
BAD_REQUEST = "9999"       # undecodable or malformed request
UNKNOWN_ACCOUNT = "1001"   # login with a GUID that was never registered
NOT_ENOUGH_PICKS = "8002"  # the error-code table's "not enough picks"
BOX_FULL = "8001"
STAGE_CLOSED = "2002"      # unknown stage, closed stage or unknown party
UNKNOWN_BATTLE = "2003"    # a result for a stage sequence this account did not start
CODE_UNKNOWN = "3001"      # transfer code unknown or already used
CODE_EXPIRED = "3002"
CODE_PASSWORD = "3003"     # kept for the table; a wrong password answers CODE_UNKNOWN
REFUSED_WORD = "4001"      # a name holding one of the refused words


class ApiError(Exception):
    def __init__(self, code, message=None):
        super().__init__(code)
        self.code = code
        self.message = message


def refuse():
    raise ApiError(BAD_REQUEST)


def field(req, name, default=""):
    """A field of the request object; a request that is no object is refused."""
    if not isinstance(req, dict):
        raise ApiError(BAD_REQUEST)
    return req.get(name, default)
