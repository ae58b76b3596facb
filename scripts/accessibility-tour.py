#!/usr/bin/python3
"""Uses Selvano from the keyboard only, as a user of a screen reader does,
and reads every window it passes through the way the screen reader reads it:
the AT-SPI tree. It fails on a control that takes the focus but has no name
(a screen reader could only say "button"), and on a picture button that the
keyboard cannot reach.

Run by scripts/test-accessibility, which starts the program with a display,
a D-Bus session and the accessibility bus. Keys go in through xdotool."""

import os
import re
import subprocess
import sys
import time

import pyatspi

PASSWORD = "ckzjouyaqlkdti"
COMPETITION = "Prova accessibilita"

# Roles whose children are data (lines, cells), not controls.
DATA_ROLES = {"list", "table", "tree", "tree table"}

problems = []
walked = []
controls = 0
# With SELVANO_TOUR_VERBOSE set, every control that takes the focus is listed.
verbose = bool(os.environ.get("SELVANO_TOUR_VERBOSE"))


class TourError(Exception):
    pass


def log(text):
    print(text, flush=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True, timeout=30)
    time.sleep(0.3)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "50", text], check=True, timeout=60)
    time.sleep(0.3)


def wait_for(what, probe, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree changes under our feet: try again
            found = None
        if found:
            return found
        time.sleep(0.25)
    raise TourError("waited in vain for " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Selvano":
            return app
    return None


def states(node):
    return node.getState()


def active_window():
    app = application()
    if app is None:
        return None
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and states(window).contains(pyatspi.STATE_ACTIVE):
            return window
    return None


def nodes(root):
    """Every showing node under root, not entering lists and tables."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        if node.getRoleName() in DATA_ROLES:
            continue
        for i in reversed(range(node.childCount)):
            stack.append(node.getChildAtIndex(i))


def focused():
    window = active_window()
    if window is None:
        return None
    for node in nodes(window):
        if states(node).contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def is_picture(node):
    try:
        node.queryImage()
        return True
    except NotImplementedError:
        return False


def spoken_name(node):
    """The name a screen reader says: the control's own, or that of the label
    that names it (Qt names an editable drop-down by its label only)."""
    name = node.name.strip()
    if name:
        return name
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                label = relation.getTarget(i)
                if label is not None and label.name.strip():
                    return "[" + label.name.strip() + "]"
    return ""


def check(window, title):
    """Reads one window as a screen reader does."""
    global controls
    count = 0
    for node in nodes(window):
        state = states(node)
        if not state.contains(pyatspi.STATE_SHOWING):
            continue
        role = node.getRoleName()
        focusable = state.contains(pyatspi.STATE_FOCUSABLE)
        if focusable:
            count += 1
            name = spoken_name(node)
            if verbose:
                log("    %-14s %s" % (role, name))
            if not name:
                problems.append("%s: a %s takes the focus but has no name" % (title, role))
        if role == "push button" and is_picture(node) and not focusable:
            problems.append("%s: the picture button %r cannot take the focus" % (title, node.name))
    controls += count
    walked.append(title)
    log("  %-40s %3d controls that take the focus" % (title, count))


def window_titled(part):
    """The active window once its title holds part. When a message box closes
    the desktop may leave no window active; the window is then activated as
    a click on its title bar would."""

    def probe():
        window = active_window()
        if window is not None and part in window.name:
            return window
        return None

    try:
        return wait_for("the window " + part.strip(), probe, timeout=6)
    except TourError:
        subprocess.run(["xdotool", "search", "--name", re.escape(part), "windowactivate", "--sync"],
                       timeout=20, check=False)
        return wait_for("the window " + part.strip(), probe)


def window_holding(name):
    """The active window once it holds a control of this name."""

    def probe():
        window = active_window()
        if window is None:
            return None
        for node in nodes(window):
            if node.name == name:
                return window
        return None

    return wait_for("a window with " + name, probe)


def message_box():
    def probe():
        window = active_window()
        if window is not None and window.getRoleName() in ("dialog", "alert"):
            for node in nodes(window):
                if node.getRoleName() == "push button" and node.name in ("OK", "&OK"):
                    return window
        return None

    return wait_for("a message box", probe)


def tab_to(name, limit=80):
    """Presses Tab until the control of this name has the focus."""
    for _ in range(limit):
        now = focused()
        if now is not None and now.name == name:
            return now
        keys("Tab")
    raise TourError("Tab never reached %r" % name)


def focus_role(role, limit=80):
    for _ in range(limit):
        now = focused()
        if now is not None and now.getRoleName() == role:
            return now
        keys("Tab")
    raise TourError("Tab never reached a " + role)


def first_window(title):
    """The login window, made the active one should the desktop not have
    given it the focus yet."""

    def shown():
        app = application()
        for i in range(app.childCount if app is not None else 0):
            window = app.getChildAtIndex(i)
            if window is not None and title in window.name:
                return window
        return None

    wait_for("the window " + title, shown, timeout=30)
    return window_titled(title)


def tour():
    log("Login")
    check(first_window("Selvano - Ckzjouyaqlkdti"), "Accesso")
    type_text(PASSWORD)
    keys("Return")
    # The initial password is public: the program says so and offers the
    # change, which Esci declines.
    check(message_box(), "Password iniziale")
    keys("Return")
    check(window_titled("Cambia password"), "Cambia password")
    tab_to("Esci")
    keys("Return")

    log("Start screen, new competition")
    check(window_holding("Nuovo concorso"), "Avvio")
    tab_to("Nuovo concorso")
    keys("Return")
    check(window_titled("Creazione nuovo concorso"), "Nuovo concorso")
    type_text(COMPETITION)
    tab_to("Applica e chiudi")
    keys("Return")
    check(message_box(), "Messaggio")
    keys("Return")

    log("Candidates and scores")
    window_holding("Candidati e punteggi")
    tab_to("Candidati e punteggi")
    keys("Return")
    check(window_titled("Apri archivio concorso"), "Apri archivio")
    focus_role("list")
    keys("Return")
    card = window_titled("Candidati e punteggi")
    check(card, "Scheda, anagrafica")
    type_text("ROSSI MARIO")
    keys("ctrl+2")
    wait_for("the score sheet", lambda: focused() is not None and "Titolo" in focused().name)
    check(active_window(), "Scheda, punteggio")
    type_text("Laurea")
    keys("Return")
    type_text("12.5")
    keys("ctrl+s")
    check(message_box(), "Messaggio")
    keys("Return")

    log("Search")
    window_titled("Candidato: ROSSI MARIO")  # the card has the keyboard again
    keys("ctrl+f")
    check(window_titled("Ricerca candidati in archivio"), "Ricerca, criteri")
    type_text("ROSSI")
    keys("ctrl+Return")
    wait_for("the search result", lambda: focused() is not None and "Trova" in focused().name)
    check(active_window(), "Ricerca, risultato")
    keys("Escape")

    log("Export")
    window_titled("Candidato: ROSSI MARIO")
    tab_to("Esporta l'archivio corrente in un foglio di Microsoft Excel.")
    keys("Return")
    check(window_titled("Esportazione archivio"), "Esportazione")
    keys("Escape")
    window_titled("Candidato: ROSSI MARIO")
    keys("Escape")

    log("Ranking")
    window_holding("Graduatorie concorsuali")
    tab_to("Graduatorie concorsuali")
    keys("Return")
    check(window_titled("Visualizza graduatoria concorsuale"), "Scelta graduatoria")
    focus_role("list")
    keys("Return")
    check(window_titled("ordinata in base al punteggio"), "Graduatoria per punteggio")
    keys("Escape")

    log("Way out")
    window_holding("Esci")
    keys("Escape")


def main():
    wait_for("the program on the accessibility bus", application, timeout=60)
    try:
        tour()
    except TourError as error:
        problems.append(str(error))
        shot = os.environ.get("SELVANO_TOUR_SCREENSHOT")
        if shot:  # what the screen showed when the tour stopped
            subprocess.run(["import", "-window", "root", shot], timeout=30, check=False)
            log("screen at the stop: " + shot)
    log("")
    log("%d windows read, %d controls that take the focus" % (len(walked), controls))
    for problem in problems:
        log("FAULT: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
