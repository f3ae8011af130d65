"""Start-up: parse the options, open the data folder, bind a port on 127.0.0.1, print the
base addresses as the first line of stdout, serve until SIGTERM or SIGINT."""
import argparse
import json
import pathlib
import signal
import ssl
import sys
import tempfile
import threading

from . import config
from .answers import Answers
from .api import Api
from .clock import Clock
from .control import Control
from .faults import FaultError, Faults, parse_spec
from .game import Game
from .httpd import API_PREFIX, ASSET_PREFIX, CONTROL_PREFIX, Server
from .masterdata import MasterData
from .store import Store
from .tls import make_certificates


def parse_args(argv):
    p = argparse.ArgumentParser(prog="tools/localserver/run", description=__doc__)
    p.add_argument("--http", action="store_true", help="plain HTTP instead of HTTPS")
    p.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (default: a free one)")
    p.add_argument("--data-dir", type=pathlib.Path, help="accounts, request log, certificates")
    p.add_argument("--ca-out", type=pathlib.Path, help="where to write the test CA (HTTPS)")
    p.add_argument("--bundles", type=pathlib.Path, help="folder of the bundle manifest and bundles")
    p.add_argument("--masterdata", type=pathlib.Path, default=config.DEFAULT_MASTERDATA)
    p.add_argument("--servers-config", type=pathlib.Path, default=config.DEFAULT_SERVERS_JSON,
                   help="settings file holding the cipher key and IV")
    p.add_argument("--control", action="store_true", help="enable the test control endpoint")
    p.add_argument("--fault", action="append", default=[],
                   help='arm a fault: path:kind[:count] or a JSON object (repeatable)')
    p.add_argument("--debug-kinds", action="store_true",
                   help='answer the "debug_*" kinds (without it they are unknown paths)')
    p.add_argument("--seed", type=int, default=0, help="seed of the server's random choices")
    p.add_argument("--sample-account", action="store_true",
                   help="new accounts start with the monster room's sample box")
    p.add_argument("--asset-version", default="1",
                   help='assetVersion sent in every answer ("" omits it)')
    return p.parse_args(argv)


def main(argv=None):
    args = parse_args(sys.argv[1:] if argv is None else argv)
    try:
        key, iv = config.load_cipher(args.servers_config)
    except config.ConfigError as e:
        print(f"localserver: {e}", file=sys.stderr)
        return 2
    faults = Faults()
    try:
        for spec in args.fault:
            faults.arm(json.loads(spec) if spec.lstrip().startswith("{") else parse_spec(spec))
    except (FaultError, ValueError) as e:
        print(f"localserver: {e}", file=sys.stderr)
        return 2

    data_dir = args.data_dir or pathlib.Path(tempfile.mkdtemp(prefix="qel-localserver-"))
    data_dir.mkdir(parents=True, exist_ok=True)
    bundles = args.bundles
    if bundles is None:
        bundles = config.default_bundles()

    tls_context = None
    ca_path = None
    if not args.http:
        ca_path = args.ca_out or data_dir / "ca.pem"
        cert, keyfile = data_dir / "server-cert.pem", data_dir / "server-key.pem"
        make_certificates(ca_path, cert, keyfile)
        tls_context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls_context.minimum_version = ssl.TLSVersion.TLSv1_2
        tls_context.load_cert_chain(cert, keyfile)

    store = Store(data_dir / "accounts.sqlite")
    clock = Clock()
    game = Game(store, MasterData(args.masterdata), clock, "", "")
    game.rng.seed(args.seed)
    game.seed = args.seed
    game.sample_account = args.sample_account
    game.debug_kinds = args.debug_kinds
    api = Api(game, Answers(), faults, key, iv, data_dir / "requests.jsonl")
    api.settings["asset_version"] = args.asset_version or None
    try:
        server = Server(args.port, api, None, bundles, tls_context)
    except OSError as e:
        print(f"localserver: cannot listen on 127.0.0.1:{args.port}: {e.strerror}",
              file=sys.stderr)
        return 1
    if args.control:
        server.control = Control(api)
    base = server.base()
    game.api_url, game.asset_url = base + API_PREFIX, base + ASSET_PREFIX

    line = f"api={game.api_url} asset={game.asset_url}"
    if args.control:
        line += f" control={base}{CONTROL_PREFIX}"
    if ca_path:
        line += f" ca={ca_path}"
    line += f" data={data_dir}"
    print(line, flush=True)

    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    thread = threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.2},
                              daemon=True)
    thread.start()
    stop.wait()
    server.stopping.set()  # releases held connections
    server.shutdown()
    server.server_close()
    store.close()
    return 0
