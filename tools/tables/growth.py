"""Equipment, level costs, tier options and the buff kinds."""

from rows import ACCESSORY, ARMOR, GRADES, STEPS, TUNING, WEAPON, equipment_id, numbered, tidy, tomes

ATTACK, CRIT_CHANCE, CRIT_DAMAGE, HEALTH, REGENERATION = 1, 2, 3, 6, 7
DOUBLE_CHANCE, COUNTER_CHANCE = 10, 14
GOLD_GAIN, EXP_GAIN, SKILL_DAMAGE, DAMAGE_TAKEN, ITEM_DROP = 21, 22, 25, 26, 30
BUFF_KINDS = range(1, 50)
MAX_LEVEL = 100
COST_COLUMNS = 28

# A level adds this share of a buff's first value.
MAIN_GROWTH, OPTION_GROWTH = 0.02, 0.01


def equipment_buffs(kind, order):
    """The main buff, then the options; a piece has one option more for every two grades."""
    might = 0.2 * 1.33 ** (order - 1)
    return {
        WEAPON: [(ATTACK, might), (CRIT_DAMAGE, 0.03 * order), (DOUBLE_CHANCE, 0.005 * order), (SKILL_DAMAGE, 0.02 * order)],
        ARMOR: [(HEALTH, might), (REGENERATION, might), (DAMAGE_TAKEN, 0.005 * order), (COUNTER_CHANCE, 0.005 * order)],
        ACCESSORY: [(CRIT_DAMAGE, 0.1 * 1.2**order), (GOLD_GAIN, 0.04 * order), (EXP_GAIN, 0.04 * order), (ITEM_DROP, 0.02 * order)],
    }[kind]


def equipment():
    for kind in (WEAPON, ARMOR, ACCESSORY):
        for grade in GRADES:
            for step in STEPS:
                idx, order = equipment_id(kind, grade, step), (grade - 1) * len(STEPS) + step
                (buff, value), *options = equipment_buffs(kind, order)
                options = [(k, round(v, 3), round(v * OPTION_GROWTH, 5)) for k, v in options[: (grade + 1) // 2]]
                yield {
                    "idx": idx,
                    "type": kind,
                    "name": f"equipment_3_{idx}",
                    "icon": f"e_icon_3_{idx}",
                    "grade1": grade,
                    "grade2": step,
                    "order": order,
                    "equip_idx": buff,
                    "equip_value": round(value, 2),
                    "equip_lv_value": round(value * MAIN_GROWTH, 3),
                    **numbered(("get_idx", "get_value", "get_lv_value"), options, 3),
                }


def equipment_levels():
    for level in range(1, MAX_LEVEL + 1):
        costs = [(round((1.5 + level * 0.5) * 1.14**order),) for order in range(COST_COLUMNS)]
        yield {"level": level, **numbered(("m_value_",), costs, COST_COLUMNS)}


def skill_levels():
    for level in range(1, MAX_LEVEL + 1):
        kind, index, count = tomes(tidy(1 + level**1.3))
        yield {"lv": level, "main_m_type": kind, "main_m_id": index, "main_m_value": count, "link_m_value": 1 + level // 3}


def hero_levels():
    """The first level, for reference: the game works every level out from the tuning values."""
    stats = ("atk", "crt_prob", "crt_dmg", "atk_speed", "hp", "hp_healing_sec")
    yield {"c_level": 1, **{f"{s}_increase": TUNING[f"{s}_increase_default"] for s in stats}, "m_point_reward": 0}


def tier_options():
    units = {ATTACK: 0.25, CRIT_CHANCE: 0.004, CRIT_DAMAGE: 0.08, HEALTH: 0.25, REGENERATION: 0.25, GOLD_GAIN: 0.03,
             EXP_GAIN: 0.03, SKILL_DAMAGE: 0.03, DAMAGE_TAKEN: 0.003}
    bounds = (1, 2, 3, 5, 8, 12, 20)
    chances = (0.4, 0.3, 0.17, 0.09, 0.03, 0.01)
    for buff, unit in units.items():
        for tier, (low, high, chance) in enumerate(zip(bounds, bounds[1:], chances), 1):
            yield {"buff_idx": buff, "tier": tier, "min": round(low * unit, 3), "max": round(high * unit, 3), "prob": chance}


def buff_infos():
    for kind in BUFF_KINDS:
        yield {"idx": kind, "desc": f"str_buff_desc_{kind}", "desc2": f"str_buff_desc2_{kind}"}


def rank_buffs():
    """The higher the rank, the more of the list it earns."""
    buffs = [(kind, 1440) for kind in (GOLD_GAIN, EXP_GAIN, ITEM_DROP)]
    for board in range(1, 6):
        for rank in range(1, 101):
            earned = buffs[: 3 if rank <= 3 else 2 if rank <= 20 else 1]
            yield {"idx": rank, "type": board, "name": "none", "reset": 1, "reset_day": 1,
                   **numbered(("buff_idx", "buff_time"), earned, 5)}


TABLES = {
    "Equipment": equipment,
    "EquipmentLevel": equipment_levels,
    "CharacterSkillLevel": skill_levels,
    "CharacterLevel": hero_levels,
    "AdvancementOptionProb": tier_options,
    "BuffInfo": buff_infos,
    "Ranking": rank_buffs,
}
