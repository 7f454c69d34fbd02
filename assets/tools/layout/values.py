"""The forms that attribute values take. Each reader raises ValueError for what it cannot read."""

import ast
import functools
import math
import operator
import re

from tools import palette

_OPERATORS = {
    ast.Add: operator.add,
    ast.Sub: operator.sub,
    ast.Mult: operator.mul,
    ast.Div: operator.truediv,
    ast.FloorDiv: operator.floordiv,
}
_FUNCTIONS = {"min": min, "max": max, "mod": operator.mod}


@functools.cache
def length(text, whole=0):
    """Arithmetic such as "(100%-40)/3", in which percentages are of `whole`."""
    try:
        value = _evaluate(ast.parse(text.strip().replace("%", f"*({whole / 100})"), mode="eval").body)
        finite = math.isfinite(value)
    except (SyntaxError, ZeroDivisionError, TypeError, OverflowError):
        finite = False
    if not finite:
        raise ValueError(f'"{text}" is not a number')
    return value


def _evaluate(node):
    match node:
        case ast.Constant(int() | float() as value):
            return value
        case ast.UnaryOp(ast.USub(), operand):
            return -_evaluate(operand)
        case ast.BinOp(left, sign, right) if type(sign) in _OPERATORS:
            return _OPERATORS[type(sign)](_evaluate(left), _evaluate(right))
        case ast.Call(ast.Name(name), arguments) if name in _FUNCTIONS:
            return _FUNCTIONS[name](*map(_evaluate, arguments))
    raise SyntaxError


def written(value):
    return f"{round(value, 3) + 0:.10g}"


def number(text):
    return written(length(text))


def whole_number(text):
    return str(round(length(text)))


def spread(text, count):
    """`count` words from fewer: one stands for all, and of four sides two stand for across and down."""
    words = text.split()
    if not words or count % len(words):
        raise ValueError(f'"{text}" should be {"1 or 2" if count == 2 else "1, 2 or 4"} values')
    return words * (count // len(words))


def pair(text):
    return " ".join(map(number, spread(text, 2)))


def sides(text):
    return " ".join(map(number, spread(text, 4)))


def insets(text):
    """Four sides cut off a picture, none of them negative."""
    lengths = [length(word) for word in spread(text, 4)]
    if min(lengths) < 0:
        raise ValueError(f'"{text}" cuts off a negative length')
    return " ".join(map(written, lengths))


def one_of(*choices):
    def read(text):
        if text not in choices:
            raise ValueError(f'"{text}" is not one of {", ".join(choices)}')
        return text

    return read


flag = one_of("true", "false")


def colour(text):
    """A palette name with an optional tone ("ally.dark") or "#RRGGBB"; then, optionally, an opacity from 0 to 1."""
    word, _, opacity = text.partition(" ")
    name, _, tone = word.partition(".")
    if name in palette.NAMED and tone in ("", "light", "dark"):
        word = getattr(palette.NAMED[name], tone) if tone else palette.NAMED[name]
    elif not re.fullmatch(r"#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?", word):
        raise ValueError(f'"{text}" is not a colour')
    return f"{word[:7]}{round(255 * min(max(length(opacity), 0), 1)):02X}" if opacity else str(word)
