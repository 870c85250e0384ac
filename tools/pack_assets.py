#!/usr/bin/env python3
"""Builds the client's asset folder from the sources in assets/. docs/clip-format.md describes both forms.

    pack_assets.py ASSETS OUT                 the skins, the other clip packages and the plain files
    pack_assets.py ASSETS OUT SOURCE...       only the given *.clips.json files, into OUT
"""
import base64
import hashlib
import json
import math
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

FORMAT = "kestrova-clips/1"
SKINS = {"android": "skin_graphic_kestrova_android.clips", "ios": "skin_graphic_kestrova_ios.clips"}
SOURCE_SUFFIX = ".clips.json"
EXPRESSION = re.compile(r"\{([^{}]+)\}")
ElementTree.register_namespace("", "http://www.w3.org/2000/svg")


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    channels = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


FUNCTIONS = {
    "__builtins__": {}, "min": min, "max": max, "abs": abs, "int": int, "round": round, "str": str, "len": len,
    "sqrt": math.sqrt, "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)), "mix": mix,
    "noise": lambda seed: int(hashlib.sha1(str(seed).encode()).hexdigest()[:6], 16) / 0x1000000,
}


class PackError(Exception):
    pass


def evaluate(expression, scope):
    try:
        value = eval(expression, {**FUNCTIONS, **scope})  # The sources are our own, and this runs only in the build.
    except Exception as error:
        raise PackError(f"{{{expression}}}: {error}") from None
    if isinstance(value, float):
        value = round(value, 4)
        return int(value) if value.is_integer() else value
    return value


def fill(value, scope):
    """Replaces every {expression} in a JSON value; a text that is nothing else takes the expression's type."""
    if isinstance(value, str):
        if whole := EXPRESSION.fullmatch(value):
            return evaluate(whole[1], scope)
        return EXPRESSION.sub(lambda match: str(evaluate(match[1], scope)), value)
    if isinstance(value, list):
        return [fill(item, scope) for item in value]
    if isinstance(value, dict):
        return {str(fill(key, scope)): fill(item, scope) for key, item in value.items()}
    return value


def rounds(over, name, scope):
    """One scope per round of a repetition over a count or a list."""
    for index, item in enumerate(range(over) if isinstance(over, int) else over):
        yield {**scope, name: item, "index": index}


def read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except ValueError as error:
        raise PackError(f"{path}: {error}") from None


class Packer:
    """Expands template sources and gathers the art that they use."""

    def __init__(self, assets, platform):
        self.skin = assets / "skin"
        theme = read_json(self.skin / "theme.json")
        self.scope = {"platform": platform, **theme["colors"], **theme["sizes"]}
        self.styles = theme["textStyles"]
        self.sources = {}
        for path in sorted((self.skin / "templates").rglob("*.json")):
            for name, source in read_json(path).items():
                if self.sources.setdefault(name, source) is not source:
                    raise PackError(f"{path}: {name} is defined twice")
        self.art_folders = [self.skin / "art"]
        self.art = {}

    def pack(self, names, sounds=None, **header):
        """The package's bytes. One with sounds is a skin, whose bulk follows its JSON."""
        templates = {}
        for name in names:
            try:
                templates[name] = self.node({"use": name}, self.scope)
            except PackError as error:
                raise PackError(f"{name}: {error}") from None
        attachments = bytearray()

        def entry(content):
            if sounds is None:
                return content if isinstance(content, str) else base64.b64encode(content).decode()
            offset = len(attachments)
            attachments.extend(content.encode() if isinstance(content, str) else content)
            return [offset, len(attachments) - offset]

        document = {"format": FORMAT, **header, "templates": templates,
                    "art": {name: {kind: entry(content)} for name, (kind, content) in self.art.items()},
                    "sounds": {name: entry(content) for name, content in (sounds or {}).items()}}
        text = json.dumps(document, separators=(",", ":"), ensure_ascii=False).encode()
        return text + b"\0" + attachments if attachments else text

    def node(self, source, scope):
        own = {key: fill(value, scope) for key, value in source.items() if key not in ("children", "note")}
        arguments = {**{key: own[key] for key in ("w", "h") if key in own}, **own.pop("with", {})}
        if "use" in own:
            node = {**self.used(own.pop("use"), arguments), **{key: own[key] for key in own if key not in ("w", "h")}}
        elif "svg" in own or "picture" in own:
            node = self.art_node(own, arguments)
        elif "style" in own:
            if own["style"] not in self.styles:
                raise PackError(f"no text style {own['style']}")
            node = {"type": "text", **fill(self.styles[own.pop("style")], self.scope), **own}
        else:
            node = own
        if "children" in source:
            node["children"] = node.get("children", []) + self.children(source["children"], {**scope, **arguments})
        return node

    def children(self, sources, scope):
        nodes = []
        for source in sources:
            plain = {key: value for key, value in source.items() if key not in ("repeat", "as", "if")}
            scopes = [scope]
            if "repeat" in source:
                scopes = rounds(fill(source["repeat"], scope), source.get("as", "i"), scope)
            nodes += [self.node(plain, inner) for inner in scopes if fill(source.get("if", True), inner)]
        return nodes

    def used(self, name, arguments):
        if name not in self.sources:
            raise PackError(f"no template or part {name}")
        source = dict(self.sources[name])
        scope = {**self.scope, **arguments}
        for key, default in source.pop("params", {}).items():
            if key not in arguments:
                scope[key] = fill(default, scope)
        return self.node(source, scope)

    def art_node(self, node, arguments):
        if "svg" in node:
            root = self.drawing(node.pop("svg"), arguments)
            box = [float(number) for number in root.attrib["viewBox"].split()]
            entry = "svg", re.sub(r">\s+<", "><", ElementTree.tostring(root, encoding="unicode"))
            node.setdefault("w", round(box[2] * node["h"] / box[3], 2) if "h" in node else box[2])
            node.setdefault("h", round(box[3] * node["w"] / box[2], 2))
        else:
            entry = "picture", self.art_file(node.pop("picture")).read_bytes()
        name = hashlib.sha1(repr(entry).encode()).hexdigest()[:12]
        self.art[name] = entry
        return {"type": "art", "art": name, **node}

    def art_file(self, name):
        for folder in self.art_folders:
            if (folder / name).exists():
                return folder / name
        raise PackError(f"no art {name}")

    def drawing(self, name, arguments):
        """The SVG root of art `name`, with its expressions, repetitions and inclusions worked out."""
        try:
            root = ElementTree.parse(self.art_file(name + ".svg")).getroot()
            scope = {**self.scope, **arguments}
            for key in [key for key in root.attrib if key.startswith("default-")]:
                default = root.attrib.pop(key)
                if key.removeprefix("default-") not in arguments:
                    scope[key.removeprefix("default-")] = attribute_value(default, scope)
            return self.elements(root, scope)[0]
        except (PackError, ElementTree.ParseError) as error:
            raise PackError(f"{name}.svg: {error}") from None

    def elements(self, element, scope):
        attributes = dict(element.attrib)
        if not fill(attributes.pop("if", True), scope):
            return []
        namespace, _, tag = element.tag.rpartition("}")
        if tag in ("repeat", "let"):
            if tag == "repeat":
                scopes = rounds(attribute_value(attributes["over"], scope), attributes.get("as", "i"), scope)
            else:
                scopes = [{**scope, **{key: attribute_value(value, scope) for key, value in attributes.items()}}]
            return [made for inner in scopes for child in element for made in self.elements(child, inner)]
        if tag == "include":
            name = fill(attributes.pop("src"), scope)
            placing = {key: str(fill(attributes.pop(key), scope)) for key in ("transform", "opacity")
                       if key in attributes}
            group = ElementTree.Element(namespace + "}g", placing)
            group.extend(self.drawing(name, {key: attribute_value(value, scope) for key, value in attributes.items()}))
            return [group]
        made = ElementTree.Element(element.tag, {key: str(fill(value, scope)) for key, value in attributes.items()})
        made.text = element.text and str(fill(element.text, scope))
        made.extend([inner for child in element for inner in self.elements(child, scope)])
        return [made]


def attribute_value(text, scope):
    return evaluate(text, {}) if re.fullmatch(r"-?\d+(\.\d+)?", text) else fill(text, scope)


def write(path, content):
    if not path.exists() or path.read_bytes() != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)


def pack_skin(assets, platform):
    packer = Packer(assets, platform)
    sounds = {path.stem: path.read_bytes() for path in sorted((packer.skin / "sounds").glob("*.wav"))}
    return packer.pack([name for name in packer.sources if name[0].isupper()], sounds=sounds)


def pack_package(assets, path, folder):
    """Packs a source that stands alone; it may use the skin's parts and art, and art of its own beside it."""
    source = read_json(path)
    packer = Packer(assets, "any")
    packer.art_folders.insert(0, path.parent)
    packer.sources.update(source.pop("templates"))
    write(folder / path.name.removesuffix(".json"), packer.pack([source["root"]], **source))


def pack_all(assets, out):
    for platform, name in SKINS.items():
        write(out / "assets" / name, pack_skin(assets, platform))
    for path in sorted(assets.rglob("*")):
        place = path.relative_to(assets)
        if path.is_dir() or place.parts[0] == "skin" or path.suffix == ".svg":
            continue
        if path.name.endswith(SOURCE_SUFFIX):
            pack_package(assets, path, out / "assets" / place.parent)
        else:
            write(out / path.name if place.parts[0] == "languages" else out / "assets" / place, path.read_bytes())


def main(arguments):
    if len(arguments) < 2:
        sys.exit(__doc__)
    assets, out, *sources = map(Path, arguments)
    try:
        for source in sources:
            pack_package(assets, source, out)
        if not sources:
            pack_all(assets, out)
    except PackError as error:
        sys.exit(f"pack_assets: error: {error}")


if __name__ == "__main__":
    main(sys.argv[1:])
