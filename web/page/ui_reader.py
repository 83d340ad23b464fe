"""Reads a Qt Designer window definition into plain records.

Only what the page draws is read: each control's kind, place, size, text,
font, colours, tool tip, accessible name and description, buddy, and the
window's tab order. Anything else in the file is left alone.
"""

import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field


@dataclass
class Font:
    family: str
    pixels: int
    bold: bool = False
    italic: bool = False

    def key(self):
        return (self.family, self.bold, self.italic)


@dataclass
class Widget:
    kind: str          # the Qt class, or the layer's own (TKeyEdit, TPicture...)
    name: str
    x: int
    y: int
    width: int
    height: int
    text: str = ""
    font: Font = None
    colours: dict = field(default_factory=dict)  # palette role -> "#rrggbb"
    tool_tip: str = ""
    accessible_name: str = ""
    accessible_description: str = ""
    buddy: str = ""
    source: str = ""   # a picture's resource path
    pen_width: int = 0
    checked: bool = False
    maximum: int = 0
    frame_shadow: str = ""


@dataclass
class Window:
    kind: str
    name: str
    title: str
    width: int
    height: int
    font: Font
    widgets: list
    tab_order: list

    def widget(self, name):
        for w in self.widgets:
            if w.name == name:
                return w
        raise KeyError(f"{self.name} has no control {name}")


def _pixels(points):
    # The windows are drawn at 96 pixels per inch.
    return round(float(points) * 96 / 72)


def _font(element, inherited):
    if element is None:
        return inherited
    family = element.findtext("family") or inherited.family
    points = element.findtext("pointsize")
    return Font(
        family=family,
        pixels=_pixels(points) if points else inherited.pixels,
        bold=element.findtext("bold") == "true",
        italic=element.findtext("italic") == "true",
    )


def _colours(palette):
    found = {}
    if palette is None:
        return found
    active = palette.find("active")
    for role in active.findall("colorrole") if active is not None else []:
        colour = role.find("brush/color")
        rgb = tuple(int(colour.findtext(c)) for c in ("red", "green", "blue"))
        found[role.get("role")] = "#%02x%02x%02x" % rgb
    return found


def _child(element, tag):
    return element.find(tag) if element is not None else None


def _property(element, name):
    return element.find(f"property[@name='{name}']")


def _string(element, name):
    p = _property(element, name)
    if p is None:
        return ""
    return p.findtext("string") or p.findtext("cstring") or ""


def read(path):
    root = ET.parse(path).getroot()
    form = root.find("widget")
    rect = _property(form, "geometry").find("rect")
    font = _font(_property(form, "font").find("font"), Font("", 0))
    widgets = []
    for w in form.findall("widget"):
        r = _property(w, "geometry").find("rect")
        f = _property(w, "font")
        widget = Widget(
            kind=w.get("class"),
            name=w.get("name"),
            x=int(r.findtext("x")), y=int(r.findtext("y")),
            width=int(r.findtext("width")), height=int(r.findtext("height")),
            text=_string(w, "text") or _string(w, "title"),
            font=_font(f.find("font") if f is not None else None, font),
            colours=_colours(_child(_property(w, "palette"), "palette")),
            tool_tip=_string(w, "toolTip"),
            accessible_name=_string(w, "accessibleName"),
            accessible_description=_string(w, "accessibleDescription"),
            buddy=_string(w, "buddy"),
            source=_string(w, "source"),
        )
        pen = _property(w, "penWidth")
        widget.pen_width = int(pen.findtext("number")) if pen is not None else 0
        checked = _property(w, "checked")
        widget.checked = checked is not None and checked.findtext("bool") == "true"
        maximum = _property(w, "maximum")
        widget.maximum = int(maximum.findtext("number")) if maximum is not None else 0
        shadow = _property(w, "frameShadow")
        widget.frame_shadow = shadow.findtext("enum") if shadow is not None else ""
        widgets.append(widget)
    tab_order = [t.text for t in root.findall("tabstops/tabstop")]
    return Window(
        kind=form.get("class"),
        name=form.get("name"),
        title=_string(form, "windowTitle"),
        width=int(rect.findtext("width")), height=int(rect.findtext("height")),
        font=font,
        widgets=widgets,
        tab_order=tab_order,
    )


def accelerator(text):
    """A button text's accelerator letter, and the text without its "&"."""
    m = re.search(r"&(\w)", text)
    plain = text.replace("&&", "\0").replace("&", "").replace("\0", "&")
    return (m.group(1) if m else ""), plain
