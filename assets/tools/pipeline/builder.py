"""The build's steps: run the jobs whose inputs changed, convert what is new, install the result."""

import concurrent.futures
import os
import sys
import tempfile
from pathlib import Path

from tools.pipeline import converters, jobs, package
from tools.pipeline.cache import Cache, digest
from tools.pipeline.errors import AssetError, error_at
from tools.pipeline.facts import Facts

_TOOLS_PARENT = Path(__file__).resolve().parents[2]


def build(sources, target, cache_folder):
    sys.path.insert(0, str(sources))
    cache = Cache(cache_folder)
    facts = Facts(sources, list(dict.fromkeys([sources, _TOOLS_PARENT])))
    products = {}
    makers = {}
    for stage in jobs.find_stages(sources):
        for job, made in _run_stage(stage, facts, cache).items():
            for path in made:
                if path in makers:
                    raise error_at(sources / job.source, 1, f'"{path}" is also made by {makers[path]}')
                makers[path] = sources / job.source
            products.update(made)
            facts.learn(made)
    _convert(products, makers, cache)
    package.install({path: converters.final_key(product) for path, product in products.items()}, cache, target)


def _run_stage(stage, facts, cache):
    """Each job's products. The cache holds, under a job's code, the questions it asks, and under their answers, what
    it makes."""

    def result_key(job, questions):
        return digest([code_keys[job], questions, [facts.answer(*question) for question in questions]])

    def recall(job):
        questions = cache.read_json(code_keys[job])
        return None if questions is None else cache.read_json(result_key(job, questions))

    code_keys = {job: digest([job, facts.code_digests(job.module, jobs.__name__)]) for job in stage}
    results = {job: recall(job) for job in stage}
    stale = [job for job in stage if results[job] is None]
    if not stale:
        return results

    errors = []
    with concurrent.futures.ProcessPoolExecutor(min(len(stale), os.cpu_count())) as pool:
        for job, future in [(job, pool.submit(jobs.run, job, facts, cache)) for job in stale]:
            try:
                results[job], questions = future.result()
            except AssetError as error:
                errors.append(error)
                continue
            cache.write_json(result_key(job, questions), results[job])
            cache.write_json(code_keys[job], questions)
    _raise_all(errors)
    return results


def _convert(products, makers, cache):
    keys = {converters.final_key(product): path for path, product in products.items() if "converter" in product}
    missing = {key: path for key, path in keys.items() if not cache.has(key)}
    # In processes, since the PNGs are rewritten in Python.
    with tempfile.TemporaryDirectory() as scratch, concurrent.futures.ProcessPoolExecutor(os.cpu_count()) as pool:
        complaints = {
            path: pool.submit(converters.convert, products[path], cache, Path(scratch, key))
            for key, path in missing.items()
        }
    _raise_all(error_at(makers[path], 1, f"{path}: {job.result()}") for path, job in complaints.items() if job.result())


def _raise_all(errors):
    if messages := dict.fromkeys(str(error) for error in errors):
        raise AssetError("\n".join(messages))
