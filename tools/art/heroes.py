"""The main hero and the link heroes, by their ids."""

import heads as h
import outfits as o
import weapons as w
from drawing import solid
from motifs import crystal, emblem, flame, flower, orb
from outlines import star
from palette import (BLUE, COAL, CREAM, FIRE, GOLD, GREEN, ICE, IRON, LEATHER, MOSS, NATURE, NAVY, ORANGE, PINK, PURPLE,
                     RED, STEEL, TEAL, THUNDER, WATER, WHITE, WOOD)
from rigs import ARCHER, CASTER, FIGHTER, LANCER

CHESTNUT, BLOND, GINGER, SILVER, RAVEN = "#a85a32", "#ffd964", "#f2803a", "#eef0fa", "#463c6a"
WINE, AQUA, LILAC = "#a82c50", "#62d8f0", "#cdb0ff"

MAIN_HERO = o.dress(
    FIGHTER, h.face(h.FAIR) + h.spiky(CHESTNUT), h.eyes(BLUE), o.tunic(BLUE, GOLD)
    + o.scarf(RED), w.sword(), BLUE, h.FAIR, WOOD, back=o.cape(RED, GOLD), shoulders=o.pauldron(STEEL), trail=GOLD)

LINK_HEROES = {
    11101: o.dress(FIGHTER, h.face(h.FAIR, h.GRIN) + h.bangs(GINGER) + h.pot(), h.eyes(WOOD, "kind"), o.tunic(ORANGE),
                   w.torch(), CREAM, h.FAIR, LEATHER, trail=FIRE.main, scale=0.94),
    12201: o.dress(CASTER, h.face(h.FAIR, h.GRIN) + h.bangs(AQUA), h.eyes(BLUE, "lashes"), o.robe(BLUE, WHITE),
                   w.wand(orb(0, 0, 42, ICE) + orb(48, -52, 16, ICE)), WHITE, h.FAIR, NAVY,
                   hair=h.pigtails(AQUA, PINK), scale=0.94),
    13101: o.dress(FIGHTER, h.face(h.TAN) + h.beard(CHESTNUT, 22) + h.wool_cap(MOSS), h.eyes(MOSS, "kind"),
                   o.tunic(GREEN), w.axe(), RED, h.TAN, LEATHER, trail=NATURE.main),
    14201: o.dress(CASTER, h.face(h.BROWN, h.GRIN) + h.spiky(LILAC) + h.goggles(), h.eyes(GOLD, "kind"),
                   o.tunic(WOOD, GOLD), w.wand(emblem(THUNDER)), PURPLE, COAL, COAL, scale=0.94),
    21201: o.dress(ARCHER, h.face(h.FAIR) + h.bangs(BLOND) + h.hood(RED, CREAM), h.eyes(ORANGE, "lashes"),
                   o.tunic(LEATHER) + o.scarf(RED), w.bow(WOOD, RED), CREAM, h.FAIR, LEATHER, back=o.cape(RED)),
    22101: o.dress(FIGHTER, h.face(h.TAN, h.GRIN) + h.bangs(RAVEN) + h.tricorn(NAVY), h.eyes(TEAL),
                   o.tunic(WHITE, BLUE) + o.belt(RED), w.sabre(), NAVY, h.TAN, COAL, back=o.cape(NAVY, GOLD),
                   trail=WATER.main),
    23201: o.dress(ARCHER, h.face(h.FAIR, elf=True) + h.bangs(GINGER) + h.feather_cap(MOSS), h.eyes(GREEN, "lashes"),
                   o.tunic(GREEN), w.bow(WOOD, GREEN), MOSS, h.FAIR, WOOD, hair=h.braids(GINGER)),
    24101: o.dress(FIGHTER, h.face(h.FAIR) + h.mask(RAVEN) + h.spiky(BLOND) + h.headband(PURPLE), h.eyes(PURPLE),
                   o.tunic(RAVEN, PURPLE), w.dagger(), RAVEN, h.FAIR, PURPLE, back=o.streamer(PURPLE),
                   off_hand=w.dagger().at(0, 10, turn=120), trail=THUNDER.main),
    31101: o.dress(FIGHTER, h.face(h.TAN, h.GRIN) + h.bangs(RED) + h.horns()
                   + h.dome(IRON, GOLD), h.eyes(ORANGE, "lashes"), o.plate(IRON, LEATHER, ORANGE)
                   + o.fur_collar(CREAM), w.hammer(FIRE).at(turn=-8), h.TAN, LEATHER, LEATHER,
                   hair=h.braids(RED), trail=FIRE.main),
    32201: o.dress(CASTER, h.face(h.BROWN) + h.parted(SILVER) + h.tiara(GOLD, TEAL), h.eyes(TEAL, "lashes"),
                   o.robe(TEAL, WHITE), w.staff(orb(0, 0, 42, "#ffe6f2"), ICE, STEEL), WHITE, h.BROWN, GOLD,
                   hair=h.long_hair(SILVER)),
    33101: o.dress(LANCER, h.face(h.TAN, h.STERN) + h.wolf_hood("#8f96b4"), h.eyes(GREEN),
                   o.tunic(MOSS) + o.fur_collar("#c8ccdc"), w.spear(tassel=GREEN), h.TAN, h.TAN, LEATHER,
                   back=o.cape("#8f96b4"), trail=NATURE.main),
    34201: o.dress(CASTER, h.face(h.FAIR) + h.beard(SILVER, 46)
                   + h.wizard_hat(NAVY, PURPLE, solid(star(0, 0, 56, 26), GOLD)),
                   h.eyes(PURPLE), o.robe(NAVY), w.staff(emblem(THUNDER), THUNDER.main), NAVY, h.FAIR, COAL,
                   hair=h.long_hair(SILVER)),
    41201: o.dress(CASTER, h.face(h.FAIR, h.GRIN) + h.bangs(GINGER) + h.wizard_hat(WINE, COAL, flame()),
                   h.eyes(RED, "lashes"), o.robe(WINE), w.staff(flame(), ORANGE, COAL), COAL, h.FAIR, COAL,
                   hair=h.long_hair(GINGER), back=o.cape(COAL, ORANGE)),
    42101: o.dress(FIGHTER, h.face(h.FAIR, h.STERN)
                   + h.knight_helm(STEEL, BLUE), h.eyes(BLUE), o.plate(STEEL, BLUE, ICE),
                   w.sword(3, 2), IRON, STEEL, STEEL, back=o.cape(BLUE, WHITE), shoulders=o.pauldron(STEEL, BLUE),
                   off_hand=w.shield(NAVY, STEEL, WATER), trail=WATER.main),
    43201: o.dress(CASTER, h.face(h.TAN, elf=True) + h.parted(GREEN) + h.antlers(), h.eyes(GOLD, "lashes"),
                   o.robe(CREAM, MOSS), w.staff(emblem(NATURE), NATURE.light, holder=WOOD), MOSS, h.TAN, WOOD,
                   hair=h.long_hair(GREEN), back=o.cape(MOSS)),
    44101: o.dress(FIGHTER, h.face(h.FAIR, h.STERN) + h.bangs(RAVEN) + h.twig(24, -16) + h.straw_hat(), h.eyes(PURPLE),
                   o.robe(THUNDER.dark, WHITE) + o.scarf(GOLD), w.sabre(LILAC, 1.25), THUNDER.dark, h.FAIR, COAL,
                   back=o.streamer(GOLD), shoulders=o.pauldron(RED), trail=THUNDER.main),
    51101: o.dress(FIGHTER, h.face(h.TAN, h.STERN)
                   + h.dragon_helm(FIRE.dark), h.eyes(GOLD), o.plate(FIRE.dark, GOLD, ORANGE),
                   w.sword(4, 4, ORANGE), COAL, COAL, FIRE.dark, wings=o.bat_wings(FIRE.main, COAL),
                   shoulders=o.pauldron(FIRE.dark), trail=FIRE.main, scale=1.04),
    52201: o.dress(CASTER, h.fins(AQUA) + h.face(h.FAIR) + h.parted(BLUE)
                   + h.crown(GOLD, PINK, 0.8), h.eyes(TEAL, "lashes"), o.robe(AQUA), w.trident(GOLD, AQUA), h.FAIR,
                   h.FAIR, TEAL, hair=h.long_hair(BLUE), back=o.cape(ICE, WHITE), shoulders=o.pauldron(PINK, WHITE),
                   scale=1.04),
    53101: o.dress(FIGHTER, h.face(h.PALE, h.STERN) + h.bangs(SILVER) + h.hood("#2f5a4c", GREEN)
                   + flower(RED, WINE).at(-58, -96, 0.46), h.eyes(RED), o.robe("#2f5a4c", GREEN), w.scythe("#b4f0a0"),
                   COAL, h.PALE, COAL, back=o.cape(COAL, GREEN), trail=NATURE.main, scale=1.04),
    54201: o.dress(ARCHER, h.face(h.BROWN) + h.bangs(LILAC) + h.tiara(GOLD, PURPLE), h.eyes(GOLD, "lashes"),
                   o.plate(WHITE, GOLD, PURPLE), w.bow(GOLD, PURPLE), h.BROWN, WHITE, GOLD,
                   hair=h.ponytail(LILAC, GOLD), wings=o.bird_wings(WHITE, LILAC), scale=1.04),
    61201: o.dress(CASTER, h.face(h.FAIR) + h.parted(FIRE.main) + flame().at(2, -158, 0.6) + h.crown(GOLD, RED, 0.7),
                   h.eyes(GOLD, "lashes"), o.robe(WHITE, RED),
                   w.staff(solid(star(0, 0, 62, 38, 10), ORANGE) + orb(0, 0, 30, GOLD),
                                                                      GOLD, GOLD),
                   RED, h.FAIR, GOLD, hair=h.halo(GOLD) + h.long_hair(FIRE.main), wings=o.bird_wings(GOLD, RED),
                   shoulders=o.pauldron(GOLD, RED), scale=1.08),
    62101: o.dress(FIGHTER, h.face("#c4dcf8") + h.bangs(WHITE) + h.beard(WHITE) + h.crown(ICE, BLUE, 1.2), h.eyes(AQUA),
                   o.plate(NAVY, ICE, AQUA) + o.fur_collar(), w.axe(ICE, double=True).at(turn=-14), NAVY, STEEL, STEEL,
                   hair=h.halo(ICE), back=o.cape(BLUE, WHITE), shoulders=o.pauldron(ICE, WHITE),
                   wings=(crystal(ICE).at(74, -44, 1.1, -40) + crystal(AQUA).at(78, 8, 0.8, -75)).paired(),
                   trail=WATER.main, scale=1.08),
    63201: o.dress(CASTER, h.face(h.FAIR, elf=True) + h.bangs(BLOND) + h.blossoms(), h.eyes(GREEN, "lashes"),
                   o.robe(GREEN, PINK), w.staff(flower(), PINK, CREAM, GREEN), WHITE, h.FAIR, PINK,
                   hair=h.halo(NATURE.light) + h.long_hair(BLOND), wings=o.fairy_wings("#c8ffdc", PINK), scale=1.08),
    64101: o.dress(LANCER, h.face(h.FAIR) + h.bangs(BLOND) + h.winged_helm(), h.eyes(PURPLE, "lashes"),
                   o.plate(GOLD, PURPLE, THUNDER.main), w.spear(THUNDER.light, PURPLE, STEEL), WHITE, GOLD, GOLD,
                   hair=h.halo(THUNDER.main) + h.braids(BLOND), wings=o.bird_wings(THUNDER.main, THUNDER.light),
                   shoulders=o.pauldron(STEEL), trail=THUNDER.light, scale=1.08),
}
