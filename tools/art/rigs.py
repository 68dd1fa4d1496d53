"""The shared rigs and their animations. Every action winds up, snaps, holds, and settles."""

from skeleton import Bone, Clip, Rig

ACTION = "out in out smooth"


def _blink(clip):
    return clip.keys([0, 1.2, 1.27, 1.36], eyes_tall=[1, 1, 0.1, 1])


def _action(duration, hit):
    """A clip and its five moments: rest, wound up, the blow, followed through, rest."""
    return Clip(duration, hit), [0, hit - 0.06, hit, hit + (duration - hit) * 0.45, duration]


def _entrance():
    return (Clip(0.6).keys([0, 0.24, 0.32, 0.45, 0.6], "in out smooth smooth", root_y=[420, 0, 0, 0, 0],
                           root_wide=[0.7, 0.8, 1.3, 0.94, 1], root_tall=[1.35, 1.25, 0.68, 1.08, 1])
            .keys([0, 0.12], root_alpha=[0, 1]))


def _topple(turn=84, lift=40):
    return (Clip(0.6).keys([0, 0.18, 0.38, 0.48, 0.6], "out in out in", root_x=[0, -26, -40, -44, -46],
                           root_y=[0, 60, lift, lift + 12, lift], root_turn=[0, turn * 0.45, turn, turn - 5, turn])
            .keys([0, 0.1], eyes_tall=[1, 0.12]))


def _fighter(idle, run, attack, second_attack, skills, death):
    return {"idle": idle, "run": run, "attack": attack, "attack_1": attack, "attack_2": second_attack,
            "entrance": _entrance(), "death": death} | {f"skill_{i + 1}": skill for i, skill in enumerate(skills)}


def _biped_idle():
    return _blink(Clip(2).waves(
        2, body_y=(-1.5, 2, 0), body_tall=(1, 0.02, 0), head_y=(0, 1.6, 0.12), head_turn=(0, 1.4, 0.2),
        arm_turn=(0, 4, 0.15), offarm_turn=(0, -5, 0.15), cape_turn=(-2, 4, 0.3), hair_turn=(0, 2.5, 0.35),
        wings_wide=(0.95, 0.06, 0.2), wings_turn=(0, 2, 0.3)))


def _biped_run():
    return (Clip(0.48).waves(leg_turn=(0, 48, 0), offleg_turn=(0, -48, 0), leg_y=(3, 5, -0.25), offleg_y=(3, 5, 0.25),
                             arm_turn=(0, -20, 0), weapon_turn=(0, 12, 0.1), offarm_turn=(5, 48, 0))
            .waves(2, root_y=(8, 8, 0.25), root_tall=(1, 0.035, 0.2), body_turn=(-9, 1.5, 0), head_turn=(4, 2.5, 0.4),
                   cape_turn=(-26, 9, 0.5), hair_turn=(-9, 5, 0.55), wings_wide=(0.88, 0.12, 0.4)))


def _lunge(clip, times, reach=30):
    """The whole body's share of a blow."""
    return clip.keys(times, ACTION, root_x=[0, -12, reach, reach * 1.1, 0], body_turn=[0, 13, -17, -13, 0],
                     head_turn=[0, 5, 3, 8, 0], root_tall=[1, 1.06, 0.9, 0.97, 1], root_wide=[1, 0.96, 1.1, 1.02, 1],
                     leg_turn=[0, -8, 30, 26, 0], offleg_turn=[0, 6, -36, -32, 0], offarm_turn=[0, 40, -50, -40, 0],
                     cape_turn=[0, 10, -14, -36, 0], hair_turn=[0, 5, -3, -14, 0], wings_wide=[1, 1.1, 0.8, 0.9, 1])


def _trail(clip, hit, direction=1):
    return clip.keys([0, hit - 0.05, hit - 0.01, hit + 0.14], "linear", trail_alpha=[0, 0, 1, 0],
                     trail_turn=[turn * direction for turn in (50, 50, 10, -18)], trail_tall=[direction] * 4)


def _chop(duration=0.4, hit=0.17, reach=30):
    clip, times = _action(duration, hit)
    clip.keys(times, ACTION, arm_turn=[0, 70, 12, -6, 0], weapon_turn=[0, -48, -54, -50, 0], arm_x=[0, 14, 8, 6, 0],
              arm_y=[0, 26, 0, 0, 0])
    return _trail(_lunge(clip, times, reach), hit)


def _uppercut():
    clip, times = _action(0.4, 0.17)
    clip.keys(times, ACTION, arm_turn=[0, -70, 70, 88, 0], weapon_turn=[0, -65, -60, -45, 0])
    return _trail(_lunge(clip, times), 0.17, -1)


def _thrust(duration=0.4, hit=0.17, reach=44):
    clip, times = _action(duration, hit)
    clip.keys(times, ACTION, arm_turn=[0, -90, 45, 42, 0], weapon_turn=[0, 20, -88, -88, 0], arm_x=[0, -8, 14, 12, 0])
    return _lunge(clip, times, reach)


def _flick(duration=0.5, hit=0.22):
    clip, times = _action(duration, hit)
    clip.keys(times, ACTION, arm_turn=[0, 60, 42, 36, 0], weapon_turn=[0, -60, -62, -62, 0],
              weapon_size=[1, 1, 1.15, 1.05, 1])
    return _lunge(clip, times, 12)


def _shoot(duration=0.5, hit=0.26, aim=0, jump=0):
    clip, times = _action(duration, hit)
    return clip.keys(times, ACTION, arm_turn=[0, 22 + aim, 26 + aim, 20 + aim, 0], arm_x=[0, 16, 16, 10, 0],
                     weapon_wide=[1, 1.35, 0.8, 1.05, 1], offarm_turn=[0, 105, -40, -55, 0],
                     root_x=[0, -4, -16, -12, 0], root_y=[0, jump, jump, jump * 0.6, 0], body_turn=[0, 7, -4, 2, 0],
                     cape_turn=[0, 4, -20, -10, 0], leg_turn=[0, 16, 22, 16, 0], offleg_turn=[0, -14, -14, -12, 0],
                     hair_turn=[0, 2, -8, -4, 0])


def _whirl():
    clip = Clip(0.75, 0.36).keys([0, 0.16, 0.24, 0.52, 0.75], arm_turn=[0, -50, 35, 35, 0], root_y=[0, 0, 26, 20, 0],
                                 weapon_turn=[0, -20, -90, -90, 0], offarm_turn=[0, 30, -65, -65, 0],
                                 root_tall=[1, 0.84, 1.06, 1.02, 1], cape_turn=[0, 0, -50, -50, 0])
    clip.keys([0, 0.2, 0.28, 0.36, 0.44, 0.52], root_wide=[1, 1, -1, 1, -1, 1])
    return clip.keys([0, 0.2, 0.24, 0.5, 0.6], trail_alpha=[0, 0, 1, 1, 0], trail_tall=[0.4] * 5)


def _leap(arm, weapon):
    """Crouches, jumps high and slams down."""
    return Clip(0.9, 0.52).keys(
        [0, 0.14, 0.4, 0.52, 0.68, 0.9], "out out in out smooth", root_y=[0, 0, 130, 0, 0, 0],
        root_x=[0, -8, 10, 30, 30, 0], root_tall=[1, 0.78, 1.12, 0.76, 0.92, 1],
        root_wide=[1, 1.16, 0.92, 1.22, 1.05, 1], body_turn=[0, -8, 16, -22, -16, 0], arm_turn=arm, weapon_turn=weapon,
        offarm_turn=[0, 20, -100, -40, -30, 0], leg_turn=[0, 0, 40, 24, 20, 0], offleg_turn=[0, 0, -40, -28, -24, 0],
        cape_turn=[0, 0, 8, -70, -24, 0], hair_turn=[0, 0, 6, -20, -8, 0], wings_wide=[1, 0.7, 1.25, 0.8, 1, 1])


def _invoke():
    """Rises into the air with the weapon held high."""
    clip, times = _action(0.85, 0.42)
    return clip.keys(times, ACTION, root_y=[0, 34, 56, 46, 0], root_tall=[1, 0.94, 1.12, 1.02, 1],
                     arm_turn=[0, 10, 75, 70, 0], weapon_turn=[0, 0, -78, -72, 0], weapon_size=[1, 1, 1.3, 1.15, 1],
                     offarm_turn=[0, 60, -95, -85, 0], head_turn=[0, -8, 10, 7, 0], leg_turn=[0, -16, -24, -20, 0],
                     offleg_turn=[0, -22, -34, -30, 0], cape_turn=[0, -8, -44, -30, 0],
                     wings_size=[1, 0.85, 1.25, 1.15, 1])


def _biped(name, grip, attack, second_attack, skills, shoulder=26, weapon_in_front=False):
    bones = {"root": Bone(), "leg": Bone("root", 15, -46), "offleg": Bone("root", -14, -46),
             "body": Bone("root", 0, -46), "wings": Bone("body", -6, -44), "cape": Bone("body", -4, -54),
             "head": Bone("body", 0, -52), "hair": Bone("head", 0, -84), "eyes": Bone("head", 15, -41),
             "arm": Bone("body", shoulder, -42, 62), "weapon": Bone("arm", 0, 38, grip),
             "offarm": Bone("body", -27, -43, -22), "trail": Bone("root", 50, -100, alpha=0)}
    # A swung weapon passes behind the face; a staff stays in front of a wide hat.
    middle = "head eyes weapon hand" if weapon_in_front else "weapon hand head eyes"
    slots = {slot: slot
             for slot in f"wings cape hair arm leg offleg body {middle} offarm trail".split()} | {"hand": "arm"}
    return Rig(name, bones, slots, _fighter(_biped_idle(), _biped_run(), attack, second_attack, skills, _topple()))


_SLAM = _trail(_leap([0, -20, 70, 15, 5, 0], [0, 0, -66, -50, -45, 0]), 0.52)
FIGHTER = _biped("fighter", -96, _chop(), _uppercut(), [_thrust(0.65, 0.22, 60), _whirl(), _SLAM])
LANCER = _biped("lancer", -84, _thrust(), _chop(), [_thrust(0.65, 0.28, 70), _whirl(), _SLAM])
CASTER = _biped("caster", -82, _flick(), _flick(),
                [_flick(0.7, 0.34), _invoke(), _leap([0, -10, 80, 30, 25, 0], [0, 0, -85, -40, -35, 0])],
                weapon_in_front=True)
ARCHER = _biped("archer", -92, _shoot(), _shoot(),
                [_shoot(0.7, 0.38), _shoot(0.8, 0.42, 38), _shoot(0.9, 0.48, -22, 100)], shoulder=34)


def _creature(name, idle, run, death, height=0):
    """A body with an optional head, wings, tail and legs, which fights by throwing itself forward."""

    def pounce(duration, hit, reach, jump):
        clip, times = _action(duration, hit)
        return clip.keys(times, ACTION, root_x=[0, -22, reach, reach * 0.8, 0], root_y=[0, jump, 0, 0, 0],
                         body_wide=[1, 0.86, 1.28, 0.96, 1], body_tall=[1, 1.16, 0.78, 1.05, 1],
                         body_turn=[0, 12, -10, -3, 0], head_turn=[0, 28, -14, -4, 0], wing_turn=[0, 35, -35, 0, 0],
                         offwing_turn=[0, -35, 35, 0, 0], leg_turn=[0, 30, -20, 0, 0], offleg_turn=[0, -10, -35, 0, 0])

    bones = {"root": Bone(), "leg": Bone("root", 34, -34), "offleg": Bone("root", -38, -34),
             "body": Bone("root", 0, -height), "wing": Bone("body", 30, -6), "offwing": Bone("body", -30, -6),
             "head": Bone("body"), "eyes": Bone("head")}
    slots = {name: name for name in ("wing", "offwing", "leg", "offleg", "body", "head", "eyes")}
    attack = pounce(0.55, 0.28, 52, 10)
    skills = [pounce(0.7, 0.36, 90, 16), pounce(0.8, 0.44, 30, 110), pounce(0.9, 0.5, 10, 170)]
    return Rig(name, bones, slots, _fighter(_blink(idle), run, attack, attack, skills, death))


def _flapping(duration, cycles, lean):
    return (Clip(duration).waves(cycles, wing_turn=(0, 30, 0), offwing_turn=(0, -30, 0))
            .waves(max(cycles // 2, 1), body_y=(0, 9, 0.3), body_turn=(lean, 3, 0), body_tall=(1, 0.04, 0.1)))


HOPPER = _creature(
    "hopper",
    Clip(2).waves(2, body_tall=(1, 0.055, 0), body_wide=(1, -0.045, 0), head_turn=(2, 3, 0.2), wing_turn=(0, 8, 0.2),
                  offwing_turn=(0, -8, 0.2)),
    Clip(0.55).keys([0, 0.1, 0.3, 0.47, 0.55], "out out in out", root_y=[0, 0, 44, 0, 0], head_turn=[0, -4, 12, 4, 0],
                    body_tall=[0.86, 0.76, 1.16, 1.04, 0.86], body_wide=[1.12, 1.2, 0.88, 0.98, 1.12]),
    Clip(0.5).keys([0, 0.12, 0.36], body_tall=[1, 1.2, 0.3], body_wide=[1, 0.85, 1.4], eyes_tall=[1, 0.12, 0.12]))
FLYER = _creature(
    "flyer", _flapping(2, 4, 0), _flapping(0.7, 2, -12),
    Clip(0.5).keys([0, 0.12, 0.45], "out in", body_y=[0, 20, -66], body_turn=[0, 20, 110], eyes_tall=[1, 0.12, 0.12]),
    120)
BEAST = _creature(
    "beast",
    Clip(2).waves(2, body_y=(-1, 2, 0), body_tall=(1, 0.02, 0), head_turn=(0, 3, 0.2)),
    Clip(0.36).waves(leg_turn=(0, 34, 0), offleg_turn=(0, -34, 0), root_y=(7, 7, 0), body_turn=(0, 5, -0.15),
                     head_turn=(0, 5, 0.15)),
    _topple(150, 110))


def _relic():
    def hover(duration, lean, tremble):
        return (Clip(duration).waves(relic_y=(0, 9, 0), aura_size=(1, 0.1, 0.2))
                .waves(3, relic_turn=(lean, tremble, 0)))

    bones = {"root": Bone(), "relic": Bone("root", 0, -190), "aura": Bone("relic"), "damage": Bone("root", alpha=0)}
    slots = {"aura": "aura", "altar": "root", "cracks": "damage", "relic": "relic"}
    return Rig("relic", bones, slots, {
        "idle": hover(2.4, 0, 1), "idle_1": hover(2.4, 0, 1),
        "idle_2": hover(0.9, -12, 4).keys([0], damage_alpha=[1], aura_alpha=[0.35]),
        "play": Clip(0.9).keys([0, 0.55, 0.9], "out smooth", relic_y=[-90, 24, 0], relic_wide=[0.2, 1.15, 1],
                               aura_size=[0, 1.6, 1]),
        "death": Clip(0.5).keys([0, 0.4], "in", relic_y=[0, -70], relic_turn=[0, -70], aura_alpha=[1, 0],
                                damage_alpha=[1, 1])})


RELIC = _relic()
ALL = [FIGHTER, LANCER, CASTER, ARCHER, HOPPER, FLYER, BEAST, RELIC]
