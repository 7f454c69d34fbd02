"""Whole tanks as still drawings, for icons, buttons and illustrations."""

from art.tanks.guards import GUARDS, guard_model
from art.tanks.overhead import tank_model
from art.tanks.paints import DEFAULT_SKIN, PAINTS
from art.tanks.parts import muzzle_flash
from art.tanks.profiles import pennant, pennant_mast, tank_profile
from tools import svg
from tools.palette import INK


def model_of(name, stage=1, skin=DEFAULT_SKIN):
    return guard_model(name) if name in GUARDS else tank_model(name, stage, PAINTS[name][skin])


def chassis(model):
    treads = [svg.group(model.treads.draw(), x=x, y=y) for x, y in model.treads.places()] if model.treads else []
    return svg.group(treads, model.hull, model.rotor)


def turret_shadow(model):
    """Lifts the turret off the hull, whichever way it points."""
    return svg.shadow(svg.group(model.turret, scale=1.12), y=0, blur=1.5, opacity=0.35)


def top_view(name, stage=1, skin=DEFAULT_SKIN, aim=0, firing=False):
    """A tank or a guard from above, at its size in battle, centred on the origin and facing right. `aim` turns the
    turret clockwise."""
    model = model_of(name, stage, skin)
    flash = svg.group(muzzle_flash(model.flash), x=model.tip) if firing else ""
    weapon = svg.group(turret_shadow(model), flash, model.gun, model.turret, rotate=aim)
    return svg.group(chassis(model), weapon, scale=model.scale)


def ground_shadow():
    """Under a tank that is seen from the side."""
    return svg.ellipse(-20, -2, 330, 24, INK, 0, opacity=0.35)


def side_view(name, skin=DEFAULT_SKIN, firing=False):
    """A tank from the side: about 700 wide and 470 high, standing on the origin and facing right."""
    profile = tank_profile(name, PAINTS[name][skin])
    flash = svg.group(muzzle_flash(profile.flash), x=profile.length, scale=3) if firing else ""
    gun = svg.group(flash, profile.gun, x=profile.pivot[0], y=profile.pivot[1], rotate=-profile.elevation)
    flag = svg.group(pennant(), pennant_mast(), x=profile.mast[0], y=profile.mast[1])
    return svg.group(ground_shadow(), flag, gun, profile.turret, profile.gear, profile.hull)
