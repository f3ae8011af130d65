"""The listener on 127.0.0.1: API posts under /api/, bundles under /asset/, and the test
control endpoint under /control/ when it was switched on. HTTPS handshakes happen in the
connection's own thread, so a silent client cannot stall the others."""
import http.server
import json
import pathlib
import socket
import ssl
import threading
import urllib.parse

from . import proclog


API_PREFIX = "/api/"
ASSET_PREFIX = "/asset/"
CONTROL_PREFIX = "/control/"
# Small HTML pages under the API base (the terms page, the store page): page/<name>.
PAGE_PREFIX = API_PREFIX + "page/"
NOTICE_PAGE = API_PREFIX + "noticeview_show"
PAGES_DIR = pathlib.Path(__file__).resolve().parent.parent / "pages"
MAX_BODY = 32 * 1024 * 1024
CONNECTION_TIMEOUT = 120


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, port, api, control, bundles_dir, tls_context=None):
        self.api = api
        self.control = control  # None when the control endpoint is off
        self.bundles_dir = pathlib.Path(bundles_dir).resolve() if bundles_dir else None
        self.tls_context = tls_context
        self.stopping = threading.Event()
        super().__init__(("127.0.0.1", port), Handler)

    def get_request(self):
        sock, addr = self.socket.accept()
        sock.settimeout(CONNECTION_TIMEOUT)
        if self.tls_context is not None:
            sock = self.tls_context.wrap_socket(sock, server_side=True,
                                                do_handshake_on_connect=False)
        return sock, addr

    def handle_error(self, request, client_address):
        pass  # a client that went away mid-request is routine here

    def scheme(self):
        return "https" if self.tls_context else "http"

    def base(self):
        return f"{self.scheme()}://127.0.0.1:{self.server_address[1]}"


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "localserver"

    def log_message(self, fmt, *args):
        pass  # api.py writes one line per request, without identities

    def setup(self):
        super().setup()
        if isinstance(self.connection, ssl.SSLSocket):
            try:
                self.connection.do_handshake()
            except (ssl.SSLError, OSError):
                self.close_connection = True
                raise ConnectionAbortedError from None

    # -- plumbing ---------------------------------------------------------------------------

    def _send(self, status, body: bytes, content_type="application/json", head=False):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if not head:
            self.wfile.write(body)

    def _body(self):
        length = self.headers.get("Content-Length")
        try:
            n = int(length)
        except (TypeError, ValueError):
            n = -1
        if n < 0 or n > MAX_BODY:
            self._send(411 if n < 0 else 413, b"", "text/plain")
            self.close_connection = True
            return None
        return self.rfile.read(n)

    def _split(self):
        url = urllib.parse.urlsplit(self.path)
        return url.path, urllib.parse.parse_qs(url.query)

    # -- verbs ------------------------------------------------------------------------------

    def _guarded(self, verb, handler, head=False):
        """Runs one request; a fault of ours is logged and answered 404, never a dropped
        connection or a 500 page."""
        try:
            handler()
        except Exception as e:  # noqa: BLE001
            proclog.line(f"localserver: {verb} failed: {e.__class__.__name__}")
            try:
                self._send(404, b"", "text/plain", head)
            except OSError:
                pass

    def do_POST(self):
        self._guarded("POST", self._post)

    def do_GET(self, head=False):
        self._guarded("GET", lambda: self._get(head), head)

    def _post(self):
        path, _ = self._split()
        body = self._body()
        if body is None:
            return
        if path.startswith(API_PREFIX):
            self._api(path[len(API_PREFIX):], body)
        elif path.startswith(CONTROL_PREFIX):
            self._control("POST", path[len(CONTROL_PREFIX):], body, {})
        else:
            self._send(404, b"", "text/plain")

    def _get(self, head=False):
        path, query = self._split()
        if path.startswith(ASSET_PREFIX):
            self._asset(path[len(ASSET_PREFIX):], query, head)
        elif path.startswith(PAGE_PREFIX):
            self._page(path[len(PAGE_PREFIX):], head)
        elif path == NOTICE_PAGE:
            self._notice(query, head)
        elif path.startswith(CONTROL_PREFIX) and not head:
            self._control("GET", path[len(CONTROL_PREFIX):], b"", query)
        else:
            self._send(404, b"", "text/plain", head)

    def do_HEAD(self):
        self.do_GET(head=True)

    def _api(self, name, body):
        reply = self.server.api.handle(name, list(self.headers.items()), body)
        if reply.action == "drop":
            self.close_connection = True
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            return
        if reply.action == "hold":
            self.server.stopping.wait(reply.hold_seconds)
            self.close_connection = True
            return
        if reply.delay_seconds > 0:
            # Outside the state lock: other requests are answered meanwhile.
            self.server.stopping.wait(reply.delay_seconds)
        self._send(reply.status, reply.body, reply.content_type)

    def _asset(self, rel, query, head):
        root = self.server.bundles_dir
        version = self.server.api.settings["asset_version"]
        if self.server.api.settings["check_asset_query"] and query.get("v", [None])[0] != version:
            return self._send(404, b"", "text/plain", head)
        file = _resolve_asset(root, urllib.parse.unquote(rel)) if root else None
        if file is None:
            return self._send(404, b"", "text/plain", head)
        try:
            data = file.read_bytes()
        except OSError:
            return self._send(404, b"", "text/plain", head)
        self._send(200, data, "application/octet-stream", head)

    def _page(self, name, head):
        # One plain name, no folders: a page address never reaches another file.
        if not name or not all(c.isalnum() or c in "_-" for c in name):
            return self._send(404, b"", "text/plain", head)
        file = PAGES_DIR / (name + ".html")
        if not file.is_file():
            return self._send(404, b"", "text/plain", head)
        self._send(200, file.read_bytes(), "text/html; charset=utf-8", head)

    def _notice(self, query, head):
        uid = query.get("uid", [""])[0]
        sid = query.get("sid", [""])[0]
        with self.server.api.lock:
            found, page = self.server.api.game.notice_page(uid, sid)
        self._send(200 if found else 403, page.encode("utf-8"), "text/html; charset=utf-8", head)

    def _control(self, method, name, body, query):
        if self.server.control is None or self.client_address[0] != "127.0.0.1":
            return self._send(404, b"", "text/plain")
        try:
            args = json.loads(body.decode("utf-8")) if body.strip() else {}
        except (UnicodeDecodeError, ValueError):
            return self._send(400, b'{"error":"body is not JSON"}')
        status, result = self.server.control.dispatch(method, name, args, query)
        self._send(status, json.dumps(result, ensure_ascii=True).encode("ascii"))


# No bundle lives deeper or under a longer name than this; a longer path is no request of ours.
MAX_ASSET_DEPTH = 16
MAX_ASSET_PATH = 1024


def _resolve_asset(root: pathlib.Path, rel: str):
    """The file under root that an asset path names: the path itself, else its last part
    (bundle folders differ between layouts). Nothing outside root is ever served."""
    parts = [p for p in rel.split("/") if p]
    if not parts or len(parts) > MAX_ASSET_DEPTH or len(rel) > MAX_ASSET_PATH:
        return None
    if any(p in (".", "..") or "\\" in p or "\0" in p for p in parts):
        return None
    for candidate in (root.joinpath(*parts), root / parts[-1]):
        try:
            resolved = candidate.resolve()
            if resolved.is_file() and resolved.is_relative_to(root):
                return resolved
        except (OSError, ValueError):
            continue
    return None
