#!/usr/bin/env python3
"""Turns the .wire declarations into PacketType, the records, PacketHelper and the catalogue (docs/protocol.md)."""

import argparse
import dataclasses
import pathlib
import re
import sys

# Wire type -> C++ type and width in bytes.
SCALARS = {
    "bool": ("bool", 1),
    "byte": ("uint8_t", 1),
    "short": ("int16_t", 2),
    "ushort": ("uint16_t", 2),
    "int": ("int32_t", 4),
    "long": ("int64_t", 8),
    "float": ("float", 4),
}
CLIENT_PREFIXES = ("C2S_", "S2C_", "CS2C_")
FIELD = re.compile(r"(\w+):(\w+)(?:\((\d+)\)|(\[\]))?(?:\{([^{}]*)\})?")
# The values that each integer type can carry.
LIMITS = {"byte": (0, 255), "short": (-2**15, 2**15 - 1), "ushort": (0, 2**16 - 1), "int": (-2**31, 2**31 - 1),
          "long": (-2**63, 2**63 - 1)}
PLAYER_TEXT = "player"
SECRET = "secret"
VALUE = re.compile(r"-?\d+")


class WireError(Exception):
    def __init__(self, where, why):
        super().__init__(f"{where}: {why}")


@dataclasses.dataclass
class Field:
    name: str
    type: str
    length: int
    is_list: bool
    comment: str
    where: str
    # The values it may carry, as inclusive (low, high) pairs; empty when any value of its type is fine.
    ranges: list = dataclasses.field(default_factory=list)
    # Text that another player wrote.
    is_player_text: bool = False
    # A password or key that the player typed, which must not outlive the connection it was sent on.
    is_secret: bool = False


def parse_constraint(field, text):
    """`{0..22}` is a range, `{1,2,5}` an enumeration, `{player}` marks text that another player wrote, and `{secret}`
    a secret that the player typed."""
    if text == SECRET:
        if field.type != "string":
            raise WireError(field.where, f"only a string can be a {SECRET}")
        field.is_secret = True
        return
    if text == PLAYER_TEXT:
        if field.type != "string":
            raise WireError(field.where, f"only a string can be {PLAYER_TEXT} text")
        field.is_player_text = True
        return
    if field.type not in LIMITS:
        raise WireError(field.where, f"{field.name} is a {field.type}, which carries no range")
    for part in text.split(","):
        bounds = part.split("..")
        if len(bounds) > 2 or not all(VALUE.fullmatch(bound) for bound in bounds):
            raise WireError(field.where, f"expected a range low..high or values a,b,c, not '{text}'")
        low, high = int(bounds[0]), int(bounds[-1])
        lowest, highest = LIMITS[field.type]
        if low > high or low < lowest or high > highest:
            raise WireError(field.where, f"{part} is not a range of {field.type} values")
        field.ranges.append((low, high))


@dataclasses.dataclass
class Declaration:
    """A record (`number` is its size) or a message."""
    name: str
    number: int
    where: str
    family: str
    alias_of: str = ""
    fields: list = dataclasses.field(default_factory=list)


class Protocol:
    def __init__(self, folder):
        self.records = {}
        self.messages = {}
        self._numbers = {}
        for path in sorted(folder.glob("*.wire")):
            self._parse(path)
        for record in self.records.values():
            self._check_record(record)
        for message in self.messages.values():
            self._check_message(message)

    def _parse(self, path):
        family = path.stem.title().replace("_", "")
        current = None
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{path.name}:{number}"
            code, _, comment = line.partition("#")
            words = code.split()
            if words and not line[0].isspace():
                current, words = self._declare(words, where, family)
            for word in words:
                match = FIELD.fullmatch(word)
                if not match or not current or current.alias_of:
                    raise WireError(where, f"unexpected '{word}'")
                field = Field(match[1], match[2], int(match[3] or 0), bool(match[4]), comment.strip(), where)
                if match[5] is not None:
                    parse_constraint(field, match[5])
                current.fields.append(field)

    def _declare(self, words, where, family):
        """Returns the declaration that a line starts, and the rest of the line."""
        if words[0] == "record" and len(words) == 4 and words[2] == "=":
            return self._add(self.records, Declaration(words[1], 0, where, family, alias_of=words[3])), []
        if words[0] == "record" and len(words) == 3 and words[2].isdigit():
            return self._add(self.records, Declaration(words[1], int(words[2]), where, family)), []
        if len(words) < 2 or not words[0].isdigit() or int(words[0]) > 0xFFFF:
            raise WireError(where, "expected a record or a numbered message")
        message = Declaration(words[1], int(words[0]), where, family)
        owner = self._numbers.setdefault(message.number, message)
        if owner is not message:
            raise WireError(where, f"number {message.number} is taken by {owner.name}")
        return self._add(self.messages, message), words[2:]

    @staticmethod
    def _add(table, declaration):
        if table.setdefault(declaration.name, declaration) is not declaration:
            raise WireError(declaration.where, f"{declaration.name} is declared twice")
        return declaration

    def width(self, type_name, where):
        """The size of a scalar, of a record, or of one unit of a string."""
        if type_name in SCALARS:
            return SCALARS[type_name][1]
        if type_name == "string":
            return 2
        if type_name not in self.records:
            raise WireError(where, f"unknown type {type_name}")
        record = self.records[type_name]
        return self.width(record.alias_of, record.where) if record.alias_of else record.number

    def _check_record(self, record):
        for field in record.fields:
            if field.is_list or (field.type == "string" and not field.length):
                raise WireError(field.where, f"{field.name} needs a fixed length")
            if field.is_player_text:
                raise WireError(field.where, f"{PLAYER_TEXT} text is read in messages only")
            if field.is_secret:
                raise WireError(field.where, f"a {SECRET} is carried in messages only")
        size = sum(self.width(field.type, field.where) * (field.length or 1) for field in record.fields)
        if record.alias_of:
            self.width(record.alias_of, record.where)
        elif size != record.number:
            raise WireError(record.where, f"the fields of {record.name} take {size} bytes, not {record.number}")

    def _check_message(self, message):
        for field in message.fields:
            self.width(field.type, field.where)
            if field.length or (field.is_list and field.type in ("string", "bool")):
                raise WireError(field.where, f"a message cannot carry {field.name} in this form")

    def is_checked(self, type_name):
        """Whether a record, or a record within it, has a field with a range."""
        record = self.records.get(type_name)
        if not record:
            return False
        if record.alias_of:
            return self.is_checked(record.alias_of)
        return any(field.ranges or self.is_checked(field.type) for field in record.fields)

    def client_messages(self):
        found = [message for message in self.messages.values() if message.name.startswith(CLIENT_PREFIXES)]
        return sorted(found, key=lambda message: message.number)


def value_type(field):
    if field.is_player_text:
        return "PlayerText"
    if field.type == "string":
        return "std::string"
    element = SCALARS[field.type][0] if field.type in SCALARS else field.type
    if field.length:
        return f"std::array<{element}, {field.length}>"
    return f"std::vector<{element}>" if field.is_list else element


def argument_type(field):
    if field.is_player_text:
        return "const PlayerText&"
    if field.type == "string":
        return "std::string_view"
    return value_type(field) if field.type in SCALARS and not field.is_list else f"const {value_type(field)}&"


def source(includes, lines, namespace="vosk", header=False):
    top = ["// Generated from protocol/*.wire. Do not edit."] + (["#pragma once"] if header else [])
    top += [f"#include {name}" if name[0] == "<" else f'#include "wire/{name}.h"' for name in includes]
    return "\n".join(top + ["", f"namespace {namespace} {{", ""] + lines + ["", f"}}  // namespace {namespace}", ""])


def records_used(protocol, declarations):
    return sorted({field.type for each in declarations for field in each.fields if field.type in protocol.records})


def packet_type_header(protocol):
    lines = ["enum class PacketType : int32_t {"]
    for message in sorted(protocol.messages.values(), key=lambda message: message.number):
        lines += [f"    protocol_{message.name}_{side} = {message.number}," for side in ("Send", "Recv")]
    return source(["<cstdint>"], lines + ["};"], header=True)


def record_header(protocol, record):
    if record.alias_of:
        return source([record.alias_of], [f"using {record.name} = {record.alias_of};"], header=True)
    lines = ["class PackedReader;", "class PackedWriter;", "", f"struct {record.name} {{",
             f"    static constexpr uint16_t kPackedSize = {record.number};", ""]
    for field in record.fields:
        lines.append(f"    {value_type(field)} {field.name}{{}};" + (f"  ///< {field.comment}" if field.comment else ""))
    lines += ["", "    void Pack(PackedWriter& writer) const;", "    void Unpack(PackedReader& reader);"]
    if protocol.is_checked(record.name):
        lines += ["    /// The first value that its declaration does not allow, described; empty when there is none.",
                  "    std::string Fault() const;"]
    lines += [f"    bool operator==(const {record.name}&) const = default;", "};"]
    return source(["<array>", "<cstdint>", "<string>"] + records_used(protocol, [record]), lines, header=True)


def ranges_constant(field):
    pairs = ", ".join(f"{{{low}, {high}}}" for low, high in field.ranges)
    return f"static constexpr WireRange k_{field.name}[] = {{{pairs}}};"


def fault_source(protocol, record):
    """The body of `Record::Fault`: a record's fields in order, and the records within it."""
    lines = [f"std::string {record.name}::Fault() const {{"]
    for field in record.fields:
        if field.ranges:
            lines.append(f"    {ranges_constant(field)}")
            check = f'if (!Allows(k_{field.name}, value)) return Outside("{field.name}", value, k_{field.name});'
            if field.length:
                lines.append(f"    for (const auto value : {field.name}) {{ {check} }}")
            else:
                lines.append(f"    {{ const auto value = {field.name}; {check} }}")
        elif protocol.is_checked(field.type):
            check = f'if (std::string fault = value.Fault(); !fault.empty()) return "{field.name}: " + fault;'
            if field.length:
                lines.append(f"    for (const auto& value : {field.name}) {{ {check} }}")
            else:
                lines.append(f"    {{ const auto& value = {field.name}; {check} }}")
    return lines + ["    return {};", "}"]


def records_source(protocol):
    lines = []
    for record in protocol.records.values():
        if record.alias_of:
            continue
        arguments = [f"{field.name}, {field.length}" if field.type == "string" else field.name
                     for field in record.fields]
        lines += [f"void {record.name}::Pack(PackedWriter& writer) const {{"]
        lines += [f"    writer.Put({argument});" for argument in arguments] + ["}"]
        lines += [f"void {record.name}::Unpack(PackedReader& reader) {{"]
        lines += [f"    reader.Get({argument});" for argument in arguments] + ["}"]
        if protocol.is_checked(record.name):
            lines += fault_source(protocol, record)
    return source(["Packed", "WireChecks"] + sorted(protocol.records), lines)


def check_lines(protocol, message):
    """What the reader of a message checks once it has read the fields."""
    lines = []
    for field in message.fields:
        where = f'"{message.name}", "{field.name}", {field.name}'
        if field.ranges:
            lines.append(f"    {ranges_constant(field)}")
            call = "KeepAllowed" if field.is_list else "RequireAllowed"
            lines.append(f"    {call}({where}, k_{field.name});")
        elif protocol.is_checked(field.type):
            lines.append(f"    {'KeepSound' if field.is_list else 'RequireSound'}({where});")
    return lines


def signatures(message):
    sent = "".join(f", {argument_type(field)} {field.name}" for field in message.fields)
    received = "".join(f", {value_type(field)}& {field.name}" for field in message.fields)
    return (f"void {message.name}_Send(CPacket& packet{sent})",
            f"void {message.name}_Recv(CPacket&{' packet' if message.fields else ''}{received})")


def family_header(protocol, messages):
    lines = [f"{signature};" for message in messages for signature in signatures(message)]
    player_text = ["PlayerText"] if any(field.is_player_text for each in messages for field in each.fields) else []
    return source(["CPacket", "PacketType"] + player_text + records_used(protocol, messages), lines,
                  "vosk::PacketHelper", True)


def family_source(protocol, family, messages):
    lines = []
    for message in messages:
        writer, reader = signatures(message)
        lines += [f"{writer} {{", f"    packet.setType(PacketType::protocol_{message.name}_Send);"]
        lines += [f"    packet.write({field.name});" for field in message.fields] + ["}", f"{reader} {{"]
        lines += [f"    packet.read({field.name});" for field in message.fields]
        lines += check_lines(protocol, message) + ["}"]
    return source([f"{family}Messages", "WireChecks"], lines, "vosk::PacketHelper")


def field_info(protocol, message, field):
    if field.is_list:
        kind = "kList"
    elif field.type == "string":
        kind = "kString"
    else:
        kind = "kNumber" if field.type in SCALARS else "kRecord"
    ranges = f", k{message.name}_{field.name}" if field.ranges else ""
    return f'{{"{field.name}", FieldKind::{kind}, {protocol.width(field.type, field.where)}{ranges}}}'


def catalogue_source(protocol, families):
    messages = protocol.client_messages()
    lines = []
    for message in messages:
        for field in message.fields:
            if field.ranges:
                pairs = ", ".join(f"{{{low}, {high}}}" for low, high in field.ranges)
                lines.append(f"constexpr WireRange k{message.name}_{field.name}[] = {{{pairs}}};")
    lines += [f"constexpr WireField k{message.name}[] = "
              f"{{{', '.join(field_info(protocol, message, f) for f in message.fields)}}};"
              for message in messages if message.fields]
    lines += ["", "constexpr MessageInfo kMessages[] = {"]
    for message in messages:
        fields = f"k{message.name}" if message.fields else "{}"
        secret = "true" if any(field.is_secret for field in message.fields) else "false"
        lines.append(f'    {{PacketType::protocol_{message.name}_Send, "{message.name}", {fields},')
        lines.append(f"     [](CPacket& packet) {{ return Transcribe(packet, PacketHelper::{message.name}_Recv, "
                     f"PacketHelper::{message.name}_Send); }}, {secret}}},")
    lines += ["};", "", "std::span<const MessageInfo> AllMessages() { return kMessages; }"]
    return source(["Catalogue"] + [f"{family}Messages" for family in families], lines)


def generate(protocol):
    """Returns the text of every generated file by its name."""
    families = {}
    for message in protocol.client_messages():
        families.setdefault(message.family, []).append(message)
    files = {"PacketType.h": packet_type_header(protocol), "Records.cpp": records_source(protocol),
             "AllMessages.cpp": catalogue_source(protocol, families)}
    for record in protocol.records.values():
        files[f"{record.name}.h"] = record_header(protocol, record)
    for family, messages in families.items():
        files[f"{family}Messages.h"] = family_header(protocol, messages)
        files[f"{family}Messages.cpp"] = family_source(protocol, family, messages)
    return files


def write_changed(folder, files):
    """Leaves unchanged files untouched, so that only their users are compiled again."""
    folder.mkdir(parents=True, exist_ok=True)
    for path in folder.iterdir():
        if path.suffix in (".h", ".cpp") and path.name not in files:
            path.unlink()
    for name, text in files.items():
        path = folder / name
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("declarations", type=pathlib.Path, help="the folder of the .wire files")
    parser.add_argument("output", type=pathlib.Path, help="a folder that holds nothing but generated code")
    arguments = parser.parse_args()
    try:
        write_changed(arguments.output, generate(Protocol(arguments.declarations)))
    except WireError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
