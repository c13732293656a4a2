"""Keeps an output folder in step with what was built, touching as little as possible."""


def write_if_changed(path, content):
    if path.is_file() and path.stat().st_size == len(content) and path.read_bytes() == content:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content)


def files_under(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file())


def remove_all_but(folder, names):
    for path in files_under(folder):
        if path.relative_to(folder).as_posix() not in names:
            path.unlink()
