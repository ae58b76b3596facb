#!/usr/bin/env python3
"""Whole commands on 100,000 cards, each beside its peer in the same run.

    bench/end_to_end.py CLI DATA [ROUNDS]

CLI is the built selvano-cli, DATA the folder of bench/run's data (the
archive archive_100000.gra, its SQLite copy archive_100000.gra.sqlite and
the CSV file applications_100000.csv). Every round runs every command and
every peer once, one after the other, so that a command and its peer meet
the machine in the same state; the table gives the medians over the rounds
of the times and of the ratios, the CPU time (user + system) beside the
elapsed time, and how much the ratios moved from round to round. Rows of
commands that the tool does not have (yet) read n/d.
"""
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

cli, data = sys.argv[1], sys.argv[2]
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 7
archive = os.path.join(data, "archive_100000.gra")
database = archive + ".sqlite"
csv = os.path.join(data, "applications_100000.csv")
scratch = tempfile.mkdtemp(prefix="end-to-end-", dir=data)
folder = os.path.join(scratch, "cartella")  # the program folder the tool is given
os.makedirs(folder)
os.symlink(os.path.realpath(archive), os.path.join(folder, "Concorso.gra"))
out = os.path.join(scratch, "out.txt")



def settle(path):
    """Puts the file in the system's cache as a plain read leaves it: a file
    just written sits there in small pieces, which makes any reading of it
    (cat's and ours alike) slower than a file read from disk."""
    fd = os.open(path, os.O_RDONLY)
    try:
        os.fsync(fd)  # pages still to be written would stay
        os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        while os.read(fd, 1 << 20):
            pass
    finally:
        os.close(fd)


for path in (archive, database, csv):
    if os.path.exists(path):
        settle(path)

# The commands the tool offers, from its own usage text.
usage = subprocess.run([cli, "help"], capture_output=True, text=True).stderr


def offers(command, option=None):
    lines = [l.strip() for l in usage.splitlines() if l.strip().startswith(command + " ")]
    return bool(lines) and (option is None or any(option in l for l in lines))


def tool(*args):
    return [cli, "--folder", folder, *args]


QUERY = ("select punteggio, candidato, datanasc, luogonasc, notegra, esito from candidati "
         "order by punteggio desc, candidato collate nocase desc, datanasc desc;")


def fresh_competition():
    # import wants an existing, empty competition
    path = os.path.join(folder, "Nuovo.gra")
    if os.path.exists(path):
        os.remove(path)
    open(path, "wb").close()


def fresh_database():
    path = os.path.join(scratch, "import.sqlite")
    if os.path.exists(path):
        os.remove(path)


# name -> (argv, stdout file or None, preparation run off the clock or None)
runs = {
    "cat": (["cat", archive], "/dev/null", None),
    "sqlite3 query": (["sqlite3", database, QUERY], out, None),
    "ranking --by score": (tool("ranking", "Concorso", "--by", "score"), out, None),
    "ranking --by name": (tool("ranking", "Concorso", "--by", "name"), out, None),
    "search, two criteria": (tool("search", "Concorso", "--candidato", "rossi", "--citta", "roma"),
                             out, None),
}
if offers("ranking", "merit"):
    runs["ranking --by merit"] = (tool("ranking", "Concorso", "--by", "merit"), out, None)
if offers("check-cards"):
    runs["check-cards"] = (tool("check-cards", "Concorso"), out, None)
if offers("import") and os.path.exists(csv):
    runs["import"] = (tool("import", "Nuovo", csv), out, fresh_competition)
    runs["sqlite3 .import"] = (["sqlite3", os.path.join(scratch, "import.sqlite"), ".mode csv",
                                ".separator ;", f".import {csv} domande"], out, fresh_database)
    # The floor of an import of 100,000 cards: writing the 602 MB of their
    # records and one sync, through the system's cache and straight to disk,
    # as dd does it with nothing else to do.
    copy = os.path.join(scratch, "copia.gra")

    def fresh_copy():
        if os.path.exists(copy):
            os.remove(copy)

    runs["dd, cache + sync"] = (["dd", f"if={archive}", f"of={copy}", "bs=3M", "conv=fsync"],
                                out, fresh_copy)
    runs["dd, direct + sync"] = (["dd", f"if={archive}", f"of={copy}", "bs=3M", "oflag=direct",
                                  "conv=fsync"], out, fresh_copy)


def measure(argv, stdout, prepare):
    if prepare:
        prepare()
    with open(stdout, "wb") as sink:
        start = time.perf_counter()
        child = subprocess.Popen(argv, stdout=sink, stderr=subprocess.DEVNULL)
        _, status, rusage = os.wait4(child.pid, 0)
        elapsed = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    # 0, or 1 for "some rows refused" / "some codes disagree": the work was done
    if child.returncode not in (0, 1):
        raise SystemExit(f"{' '.join(argv)} failed with status {child.returncode}")
    return elapsed * 1000, (rusage.ru_utime + rusage.ru_stime) * 1000, rusage.ru_maxrss / 1024


load_before = os.getloadavg()[0]
times = {name: [] for name in runs}
for r in range(rounds):
    for name, (argv, stdout, prepare) in runs.items():
        times[name].append(measure(argv, stdout, prepare))
load_after = os.getloadavg()[0]


def median(name, k):
    return statistics.median(t[k] for t in times[name])


def ratio(name, peer, k):
    """Median over the rounds of the ratio, and its spread (half the range
    between the quartiles, as a share of the median)."""
    values = [a[k] / b[k] for a, b in zip(times[name], times[peer])]
    m = statistics.median(values)
    if len(values) >= 4:
        q = statistics.quantiles(values, n=4)
        spread = (q[2] - q[0]) / 2 / m
    else:
        spread = (max(values) - min(values)) / 2 / m
    return m, spread


# command, peer, goal (at most this many times the peer)
goals = [
    ("ranking --by score", "sqlite3 query", 1.0),
    ("ranking --by score", "cat", 3.0),
    ("ranking --by name", "cat", 3.0),
    ("ranking --by merit", "cat", 3.0),
    ("search, two criteria", "cat", 2.5),
    ("check-cards", "cat", 3.0),
    ("import", "sqlite3 .import", 2.0),
    # not goals: how far the writing alone takes an import
    ("dd, cache + sync", "sqlite3 .import", None),
    ("dd, direct + sync", "sqlite3 .import", None),
    ("import", "dd, direct + sync", None),
]
memory_goal = {"import": 300}

print(f"\nEnd to end on 100,000 cards: {rounds} rounds, medians; load average "
      f"{load_before:.1f} before, {load_after:.1f} after (2 cores: above 2, the runs wait for a core)")
print(f"{'command':<22}{'ms':>7}{'cpu ms':>8}  {'peer':<16}{'ms':>7}{'cpu ms':>8}"
      f"{'x peer':>8}{'+-':>5}{'cpu x':>7}{'goal':>7}  {'met':<5}{'peak MB':>8}")
for command, peer, goal in goals:
    if command not in times or peer not in times:
        goal_text = "-" if goal is None else "<=" + format(goal, "g")
        print(f"{command:<22}{'n/d':>7}{'':>8}  {peer:<16}{'':>7}{'':>8}{'':>8}{'':>5}{'':>7}"
              f"{goal_text:>7}  {'n/d':<5}")
        continue
    x, spread = ratio(command, peer, 0)
    cpu_x, _ = ratio(command, peer, 1)
    peak = max(t[2] for t in times[command])
    met = "-" if goal is None else "yes" if x <= goal else "no"
    goal_text = "-" if goal is None else "<=" + format(goal, "g")
    print(f"{command:<22}{median(command, 0):>7.0f}{median(command, 1):>8.0f}  {peer:<16}"
          f"{median(peer, 0):>7.0f}{median(peer, 1):>8.0f}{x:>8.2f}{spread * 100:>4.0f}%"
          f"{cpu_x:>7.2f}{goal_text:>7}  {met:<5}{peak:>8.0f}")

print("peak memory (maximum resident set over the rounds; goal 200 MB, import 300 MB):")
for name in times:
    if name in ("cat",) or name.startswith("sqlite3") or name.startswith("dd"):
        continue
    peak = max(t[2] for t in times[name])
    limit = memory_goal.get(name, 200)
    print(f"  {name:<22}{peak:>6.0f} MB  {'met' if peak <= limit else 'NOT met'} (<= {limit})")

shutil.rmtree(scratch)
