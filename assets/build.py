#!/usr/bin/env python3
"""Turns the sources in this folder into the game's resources. See docs/resources.md."""

import argparse
import os
import sys
from pathlib import Path

from tools.pipeline.builder import build
from tools.pipeline.errors import AssetError

ASSETS = Path(__file__).resolve().parent


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("target", type=Path, help="the folder to write; whatever else it holds is removed")
    parser.add_argument("--sources", type=Path, default=ASSETS, help="the folder of sources (default: this one)")
    parser.add_argument(
        "--cache",
        type=Path,
        default=os.environ.get("TANK_ASSET_CACHE") or ASSETS.parent / "build" / "asset-cache",
        help="where finished work is kept (default: $TANK_ASSET_CACHE or build/asset-cache)",
    )
    options = parser.parse_args()
    try:
        build(options.sources.resolve(), options.target.resolve(), options.cache.resolve())
    except AssetError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
