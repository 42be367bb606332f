"""Usage: MetainfoCheck.py METAINFO

Checks the licences of the installed AppStream metadata and that every text a software
centre shows (name, summary, developer, description, screenshot caption) has its Simplified
Chinese translation: each untranslated element is followed by its zh_CN partner."""
import re
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
HAN = re.compile(r"[\u4e00-\u9fff]")


def paired(elements, where):
    """Faults of a sequence of sibling texts whose untranslated ones each precede a zh_CN one."""
    faults = []
    for i, element in enumerate(elements):
        if LANG in element.attrib:
            continue
        partner = elements[i + 1] if i + 1 < len(elements) else None
        if partner is None or partner.get(LANG) != "zh_CN" or not HAN.search("".join(partner.itertext())):
            faults.append(f"{where}: '{' '.join(''.join(element.itertext()).split())}' has no zh_CN text after it")
    return faults


def main(path):
    root = ET.parse(path).getroot()
    faults = []
    for tag, value in (("project_license", "MIT"), ("metadata_license", "CC0-1.0")):
        if root.findtext(tag) != value:
            faults.append(f"<{tag}> is '{root.findtext(tag)}', not '{value}'")
    for tag in ("name", "summary", "developer_name"):
        elements = root.findall(tag)
        if not elements:
            faults.append(f"no <{tag}>")
        faults += paired(elements, f"<{tag}>")
    description = root.find("description")
    faults += paired(description.findall("p"), "<description><p>")
    for group in description.findall("ul"):
        faults += paired(list(group), "<description><ul>")
    for shot in root.iter("screenshot"):
        faults += paired(shot.findall("caption"), "<screenshot><caption>")
    for fault in faults:
        print(f"FAIL: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
