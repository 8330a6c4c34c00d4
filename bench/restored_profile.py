"""A profile whose last session holds a number of tabs, for the benchmarks that start brindle on
restored tabs: a first start creates the database, then its tabs table is filled and session
restore switched on."""

import os
import sqlite3
import subprocess
import time
from pathlib import Path

FIRST_START_TIMEOUT_S = 60.0


def prepare_restored_profile(binary: Path, profile: Path, tabs: int, page: str, env: dict[str, str]) -> None:
    """`tabs` tabs on page?tab=0, page?tab=1, ..., the first one active, none asleep."""
    subprocess.run([str(binary), "--profile", str(profile), "--screenshot", os.path.join(profile, "first.png")],
                   env=env, check=True, capture_output=True, timeout=FIRST_START_TIMEOUT_S)
    db = sqlite3.connect(Path(profile, "brindlebrowser.db"))
    now = int(time.time() * 1000)
    db.execute("DELETE FROM tabs")
    for i in range(tabs):
        db.execute("INSERT INTO tabs (url, title, last_active, asleep, is_active) VALUES (?, ?, ?, 0, ?)",
                   (f"{page}?tab={i}", f"Tab {i}", now, 1 if i == 0 else 0))
    db.execute("INSERT OR REPLACE INTO settings VALUES ('restore_last_session', '1')")
    db.commit()
    db.close()
