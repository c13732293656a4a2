"""Builds the game's data folder: renders what the cache lacks, then brings the folder in step."""

import json
import os
import shutil
from concurrent.futures import ProcessPoolExecutor

import tables
from cache import new_file
from catalog import KINDS
from errors import AssetError
from output import remove_all_but, write_if_changed


def build_data(assets, manifests, folder, cache):
    named = [(manifest.kind, entry) for manifest in manifests for entry in manifest.entries]
    results = _results([kind.module.job(entry) for kind, entry in named], cache)

    indexes = {kind.index: {} for kind in KINDS}
    for (kind, entry), (record, _) in zip(named, results):
        indexes[kind.index][entry.name] = record

    results += _results(list(tables.jobs(assets, indexes["sprites.json"])), cache)
    files = {name: path for _, cached in results for name, path in cached.items()}
    for name, path in files.items():
        _copy_if_changed(path, folder, name)
    for name, index in indexes.items():
        write_if_changed(folder / name, _index_text(index).encode())
    remove_all_but(folder, files.keys() | indexes.keys())


def _results(jobs, cache):
    keys = [job.key() for job in jobs]
    _render({key: job for key, job in zip(keys, jobs) if not cache.has(key)}, cache)
    return [cache.result(key) for key in keys]


def _render(jobs, cache):
    """Renders on every core, and reports all mistakes rather than only the first."""
    if not jobs:
        return
    with ProcessPoolExecutor(min(len(jobs), os.cpu_count() or 1)) as pool:
        futures = [pool.submit(cache.fill, key, job) for key, job in jobs.items()]
    mistakes = []
    for future in futures:
        try:
            future.result()
        except AssetError as mistake:
            mistakes.append(str(mistake))
    if mistakes:
        raise AssetError("\n".join(mistakes))


def _copy_if_changed(cached, folder, name):
    """A copy keeps the cached file's time, which tells without reading it whether it is current."""
    def stamp(path):
        status = path.stat()
        return status.st_size, status.st_mtime_ns

    if not (folder / name).is_file() or stamp(folder / name) != stamp(cached):
        shutil.copy2(cached, new_file(folder, name))


def _index_text(index):
    lines = (f"{json.dumps(name)}: {json.dumps(index[name])}" for name in sorted(index))
    return "{\n" + ",\n".join(lines) + "\n}\n"
