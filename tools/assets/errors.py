"""The one error of the asset build, and running outside tools so that they raise it."""

import subprocess


class AssetError(Exception):
    """A mistake in a source. Its text reads "FILE:LINE: error: what is wrong"."""


def error_at(path, line, message):
    return AssetError(f"{path}:{line}: error: {message}")


def run_tool(command, fail):
    """Runs `command` to its end. If it fails, raises `fail(what it said)`."""
    try:
        done = subprocess.run([str(word) for word in command], capture_output=True,
                              stdin=subprocess.DEVNULL)
    except FileNotFoundError:
        raise fail(f"{command[0]} is not installed") from None
    if done.returncode != 0:
        said = (done.stderr or done.stdout).decode(errors="replace").strip()
        raise fail(said or f"{command[0]} ended with status {done.returncode}")
    return done
