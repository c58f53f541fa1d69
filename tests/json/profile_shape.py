"""The shape of `tavrix-cli profile --json`: every key and the type of its value.

Reads JSON Lines on standard input and prints, for each object, "ok" or the first place where it
differs from the table below (a key missing, a key not in the table, a value of another type).
Keys, nesting and types only; the values themselves are tested where they are known.
"""
import json
import sys

STR, INT, NULL = 'string', 'integer', 'null'


def one_of(*shapes):
    return ('one_of', shapes)


def array(shape, length=None):
    return ('array', shape, length)


NAMED = {'code': STR, 'name': STR}
SIGN_TEXTS = {key: STR for key in (
    'motto', 'keyword', 'element', 'planet', 'fateful_years', 'sign_weekday', 'colour', 'stones',
    'marriage', 'sex_life', 'plants', 'food', 'aroma', 'metal', 'temperament', 'organs',
    'positive_traits', 'negative_traits', 'professions', 'famous_people', 'general_info')}

PROFILE = {
    'birth_date': STR,  # YYYY-MM-DD
    'weekday': {'iso': INT, 'name': STR},
    'sex': NAMED,
    'age': {'years': INT, 'days': INT},
    'region': {'code': INT, 'name': one_of(STR, NULL)},
    'sign': NAMED,
    'horoscopes': {key: STR for key in (
        'chinese', 'native_american', 'tree', 'egyptian', 'scandinavian')},
    'numbers': {'planetary': STR, 'zodiacal': STR, 'lucky': STR, 'personal_year': INT},
    'critical_days': {'year': INT, 'month': INT, 'physical': array(INT),
                      'emotional': array(INT), 'intellectual': array(INT)},
    'day_text': STR,
    'past_life': one_of(NULL, {
        'sex': STR, 'territory': {'number': INT, 'name': STR}, 'year': INT,
        'profession': NAMED, 'profile': STR, 'lesson': STR, 'sentences': array(STR, 8)}),
    **SIGN_TEXTS,
}

ALL_SIGNS = {
    'message': STR,
    'signs': array({'sign': NAMED, 'caption': STR,
                    'numbers': {'planetary': STR, 'zodiacal': STR, 'lucky': STR},
                    **SIGN_TEXTS}, 12),
    'day_texts': array(STR, 31),
}

ENTRIES = array({'field': one_of(STR, NULL), 'label': STR, 'text': STR})
REFUSAL = {'kind': STR, 'message': STR}
COMMON = {'number': STR, 'outcome': STR, 'entries': ENTRIES}
# Only for a number that is not UTF-8.
NOT_UTF8 = {'number_valid_utf8': 'boolean', 'number_hex': STR}
TOP = {
    'profile': {**COMMON, 'profile': PROFILE},
    'all-signs': {**COMMON, 'all_signs': ALL_SIGNS},
    'refused': {**COMMON, 'refusal': REFUSAL},
}


def type_of(value):
    if value is None:
        return NULL
    if isinstance(value, bool):
        return 'boolean'
    if isinstance(value, int):
        return INT
    if isinstance(value, str):
        return STR
    return type(value).__name__


def differs(value, shape, where):
    """The first difference, or None."""
    if isinstance(shape, str):
        return None if type_of(value) == shape else f'{where}: {type_of(value)}, not {shape}'
    if isinstance(shape, dict):
        if not isinstance(value, dict):
            return f'{where}: {type_of(value)}, not an object'
        if set(value) != set(shape):
            return (f'{where}: keys {sorted(set(value) - set(shape))} more, '
                    f'{sorted(set(shape) - set(value))} missing')
        for key, sub in shape.items():
            found = differs(value[key], sub, f'{where}.{key}')
            if found:
                return found
        return None
    if shape[0] == 'one_of':
        if any(differs(value, sub, where) is None for sub in shape[1]):
            return None
        return f'{where}: {type_of(value)} fits none of its shapes'
    if shape[0] == 'array':
        if not isinstance(value, list):
            return f'{where}: {type_of(value)}, not an array'
        if shape[2] is not None and len(value) != shape[2]:
            return f'{where}: {len(value)} items, not {shape[2]}'
        for i, item in enumerate(value):
            found = differs(item, shape[1], f'{where}[{i}]')
            if found:
                return found
        return None
    raise ValueError(shape)


def keys(shape):
    """Every key the shape names, nested ones included."""
    if isinstance(shape, dict):
        for key, sub in shape.items():
            yield key
            yield from keys(sub)
    elif isinstance(shape, tuple) and shape[0] == 'one_of':
        for sub in shape[1]:
            yield from keys(sub)
    elif isinstance(shape, tuple) and shape[0] == 'array':
        yield from keys(shape[1])


if sys.argv[1:] == ['--keys']:
    print('\n'.join(sorted({key for top in [*TOP.values(), NOT_UTF8] for key in keys(top)})))
    sys.exit(0)

for line in sys.stdin:
    record = json.loads(line)
    outcome = record.get('outcome')
    if outcome not in TOP:
        print(f'outcome {outcome!r} unknown')
        continue
    shape = TOP[outcome]
    if 'number_hex' in record:
        shape = {**shape, **NOT_UTF8}
    print(differs(record, shape, '$') or 'ok')
