#!/usr/bin/python3
# Reads a running mirovela's windows through AT-SPI, as a screen reader
# does, and checks that every control a user can reach with the keyboard
# has a name, in the interface's language. Opens the editor through its
# button's accessible action, so both windows are read.
#
#   read_accessibility.py ja|en
# Exit 0 when every control passes; 1 with the controls that fail.
import re
import sys
import time

import pyatspi

LANGUAGE = sys.argv[1]
JAPANESE = re.compile(r'[\u3040-\u30ff\u4e00-\u9fff\uff61-\uff9f]')
# Items inside views are the user's data (file names, folder names), not
# captions; their view carries the name.
ITEM_ROLES = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_TABLE_CELL,
              pyatspi.ROLE_TABLE_ROW, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU,
              pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_PAGE_TAB}


def find_app(deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == 'mirovela':
                return app
        time.sleep(0.3)
    return None


def walk(node, seen):
    if node is None:
        return
    seen.append(node)
    for child in node:
        walk(child, seen)


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append((relation.getTarget(i).name or '').strip())
    return ' '.join(n for n in names if n)


def windows_of(app):
    return [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]


def check(app, where):
    failures = []
    checked = 0
    for window in windows_of(app):
        nodes = []
        walk(window, nodes)
        for node in nodes:
            states = node.getState()
            # A combo box that is disabled until its option is chosen (sheet
            # 4's task) and the toolbar are read all the same.
            named_anyway = node.getRole() in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TOOL_BAR)
            if not ((states.contains(pyatspi.STATE_FOCUSABLE) or named_anyway)
                    and states.contains(pyatspi.STATE_SHOWING)):
                continue
            if node.getRole() in ITEM_ROLES:
                continue
            checked += 1
            name = (node.name or '').strip()
            if node.getRole() == pyatspi.ROLE_COMBO_BOX:
                # On Linux a combo box's name is its current value (here a
                # drive); a screen reader names it by the label it is
                # labelled by.
                name = labelled_by(node)
            label = '%s %s in %r' % (where, node.getRoleName(), window.name)
            if not name:
                failures.append('%s: no accessible name' % label)
            elif LANGUAGE == 'en' and JAPANESE.search(name):
                failures.append('%s: name %r is not English' % (label, name))
            elif LANGUAGE == 'ja' and not JAPANESE.search(name) and not re.match(r'^(A4|A5|B5|B6|B4|A3|Name|Namae)', name):
                failures.append('%s: name %r is not Japanese' % (label, name))
    return checked, failures


def press(app, names):
    for window in windows_of(app):
        nodes = []
        walk(window, nodes)
        for node in nodes:
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and (node.name or '') in names:
                try:
                    node.queryAction().doAction(0)
                except Exception:
                    # The editor is modal: the window answers the action
                    # only when the editor closes.
                    pass
                return True
    return False


def main():
    app = find_app(time.time() + 30)
    if app is None:
        print('mirovela did not appear on the accessibility bus')
        return 1
    # The splash comes first; the main window follows it.
    deadline = time.time() + 30
    checked, failures = 0, []
    while checked == 0 and time.time() < deadline:
        time.sleep(0.5)
        checked, failures = check(app, 'main window:')
    if checked == 0:
        print('no focusable control found in the main window')
        return 1
    if not press(app, {'ﾃﾞｰﾀ編集(D)', 'ﾃﾞｰﾀ編集', 'Edit word lists'}):
        print('the edit button was not found by its name')
        return 1
    deadline = time.time() + 15
    editor_checked = 0
    editor_failures = []
    while time.time() < deadline:
        time.sleep(0.5)
        if len(windows_of(app)) >= 1 and any('編集' in (w.name or '') or 'Edit' in (w.name or '')
                                             for w in windows_of(app)):
            editor_checked, editor_failures = check(app, 'editor:')
            break
    if editor_checked == 0:
        print('the editor window was not read: ' + ', '.join(repr(w.name) for w in windows_of(app)))
        return 1
    for failure in failures + editor_failures:
        print(failure)
    print('%d controls read in the main window, %d with the editor open' % (checked, editor_checked))
    return 1 if failures or editor_failures else 0


sys.exit(main())
