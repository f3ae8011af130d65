"""The local game server: speaks the client's form-post protocol on 127.0.0.1 for tests and
for playing offline. Modules: config (cipher settings, paths), packing (payload coding),
masterdata (sample tables), store (accounts in SQLite), game (stateful kinds), answers
(canned kinds), faults (injected failures), tls (test CA), httpd (listener), main (CLI)."""
