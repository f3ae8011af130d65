"""The fever's presentations for ClipPlayer: the start animation (the board is held while it
plays), the banner's pulse while the fever runs, the text sliding in, and the end animation
under which the gathered damage counts up. Written here as data, in the format of
src/engine/ui/ClipPlayer.h."""
import json
import pathlib


def generate(content_dir: pathlib.Path, out_dir: pathlib.Path) -> None:
    anim = pathlib.Path(out_dir) / "Anim"
    anim.mkdir(parents=True, exist_ok=True)
    clips = [
        {"name": "FeverStart", "length": 1.5, "loop": False, "tracks": [
            {"path": "Logo", "property": "scale", "keys": [[0, 3, 3], [0.4, 1, 1], [1.2, 1, 1], [1.5, 1.4, 1.4]]},
            # An alpha track colours one widget: the plate and its text fade apart, so
            # neither stays up over the board once the start has played.
            {"path": "Logo", "property": "alpha", "keys": [[0, 0], [0.4, 1], [1.2, 1], [1.5, 0]]},
            {"path": "Logo/Label", "property": "alpha", "keys": [[0, 0], [0.4, 1], [1.2, 1], [1.5, 0]]}]},
        {"name": "FeverLoop", "length": 1.0, "loop": True, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 1, 1], [0.5, 1.08, 1.08], [1.0, 1, 1]]}]},
        {"name": "FeverText", "length": 0.6, "loop": False, "tracks": [
            {"path": "", "property": "alpha", "keys": [[0, 0], [0.6, 1]]}]},
        {"name": "FeverEnd", "length": 2.0, "loop": False, "tracks": [
            {"path": "Logo", "property": "scale", "keys": [[0, 0.5, 0.5], [0.3, 1, 1], [2.0, 1, 1]]},
            {"path": "Logo", "property": "alpha", "keys": [[0, 0], [0.3, 1], [1.8, 1], [2.0, 0]]}]},
    ]
    (anim / "FeverClips.json").write_text(json.dumps({"clips": clips}, indent=1))
