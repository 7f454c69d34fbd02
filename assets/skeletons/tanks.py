"""Tanks and guards in battle. The game turns the bones "body" and "muzzle", each to an angle of its own."""

from art.tanks.guards import GUARDS, guard_model
from art.tanks.overhead import STAGES, tank_model
from art.tanks.paints import DEFAULT_SKIN, PAINTS
from art.tanks.parts import muzzle_flash
from art.tanks.views import chassis, turret_shadow
from tools import svg
from tools.skeleton import Skeleton

_TREAD_FRAMES = 4
_MOVE_TIME = 0.64
_FIRE_TIME = 0.24


def _add_picture(rig, name, model, size, *drawing, x=0, resolution=1):
    """A picture of a part of the model, at the model's scale."""
    width, height = (round(side * model.scale) for side in size)
    enlarged = svg.group(*drawing, scale=model.scale)
    return rig.picture(name, width, height, enlarged, centre=(round(x * model.scale), 0), resolution=resolution)


def _add_painted_pictures(rig, skin, model):
    """Returns their names by part."""
    parts = {"hull": (model.hull_size, model.hull, 0)}
    if model.gun:
        parts["gun"] = ((model.tip + 10, model.gun_width), model.gun, model.tip / 2 + 3)
        parts["turret"] = (model.turret_size, turret_shadow(model) + model.turret, 0)
        parts["flash"] = ((62, 54), muzzle_flash(model.flash), 30)
    return {
        part: _add_picture(rig, f"{skin}_{part}", model, size, drawing, x=x)
        for part, (size, drawing, x) in parts.items()
    }


def _add_chassis(rig, model, pictures, move):
    shade = svg.shadow(svg.group(chassis(model), scale=1.08), y=0, blur=4, opacity=0.45)
    size = [side + 16 for side in model.hull_size]
    rig.slot("shadow", "body", _add_picture(rig, "shadow", model, size, shade, resolution=0.4))
    if treads := model.treads:
        size = (treads.length + 6, treads.width + 6)
        frames = [
            _add_picture(rig, f"tread{frame}", model, size, treads.draw(frame / _TREAD_FRAMES))
            for frame in range(_TREAD_FRAMES)
        ]
        for index, (x, y) in enumerate(treads.places()):
            slot = rig.place(f"tread{index}", frames[0], parent="body", x=x * model.scale, y=y * model.scale)
            move.flipbook(slot, frames, times=4)
    rig.place("hull", pictures["hull"], parent="body")
    if treads:
        move.wave("hull", "rotation", 0, 0.7, times=2)
    if model.rotor:
        move.spin(rig.place("rotor", _add_picture(rig, "rotor", model, (92, 92), model.rotor)), turns=0.25)


def _add_weapon(rig, model, pictures, fire):
    rig.bone("turret", "muzzle")
    rig.place("gun", pictures["gun"], parent="turret")
    rig.slot("turret", "turret", pictures["turret"])
    rig.place("flash", None, parent="turret", x=model.tip * model.scale - 4)
    for bone, kick in (("gun", 11), ("turret", 3)):
        fire.key(bone, x=[(0, 0), (0.03, -kick * model.scale), (_FIRE_TIME, 0, "inout")])
    fire.key("flash", picture=[(0, pictures["flash"]), (0.12, None)], alpha=[(0.07, 1), (0.12, 0.3)])
    fire.grow("flash", 0.6, 1.1, end=0.08)


def _write(out, name, models):
    """`models` are one shape in each of its skins."""
    rig = Skeleton(f"spine/tank/{name}")
    rig.bone("body")
    rig.bone("muzzle")
    painted = {skin: _add_painted_pictures(rig, skin, model) for skin, model in models.items()}
    model, pictures = models[DEFAULT_SKIN], painted[DEFAULT_SKIN]
    for skin, own in painted.items():
        rig.skin(skin, {pictures[part]: own[part] for part in own if skin != DEFAULT_SKIN})
    move, fire = rig.animation("move", _MOVE_TIME), rig.animation("fire", _FIRE_TIME)
    _add_chassis(rig, model, pictures, move)
    if model.gun:
        _add_weapon(rig, model, pictures, fire)
    rig.write(out)


def build(out):
    for name, paints in PAINTS.items():
        for stage in STAGES:
            _write(out, f"{name}_{stage}", {skin: tank_model(name, stage, paint) for skin, paint in paints.items()})
    for name in GUARDS:
        _write(out, name, {DEFAULT_SKIN: guard_model(name)})
