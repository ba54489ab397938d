"""Every record's constructor (its Create), fields, methods and sequence."""

import numpy as np
import pytest

import verletworld as vw


def test_a_particle_is_created_as_create_says(world):
    p = vw.Particle(10, 20, 3, 2, 7, active=0, offset_x=1, offset_y=-2, friction=0.25)
    assert (p.x, p.y, p.previous_x, p.previous_y) == (10, 20, 11, 18)
    assert (p.radius, p.mass, p.id, p.active, p.friccr, p.fricap) == (3, 2, 7, 0, 0.25, 1)
    assert p.hidden == 1 and p.registered and p.index == 0
    assert world.max_diameter == 7  # trunc(2 * 3 + 1)
    assert world.particles[0] == p and world.particles[-1] is p


PARTICLE_METHODS = [
    ("set_position", (5, 6), dict(x=5, y=6, previous_x=5, previous_y=6)),
    ("move", (2, 3), dict(x=12, y=23, previous_x=10, previous_y=20)),
    ("hide", (), dict(hidden=0)),
    ("set_friction", (0.5,), dict(friccr=0.5)),
    ("set_mass", (4,), dict(mass=4)),
    ("deactivate", (), dict(active=0)),
    ("set_ghost", (), dict(ghost=1)),
    ("set_radius", (9,), dict(radius=9)),
    ("set_velocity", (1, 2), dict(previous_x=9, previous_y=18)),
    ("add_velocity", (1, 2), dict(previous_x=9, previous_y=18)),
    ("rotate", (30,), dict(angle=30)),
    ("set_angle", (45,), dict(angle=45)),
    ("set_blend", (5,), dict(blend_mode=5)),
    ("set_color", (1, 2, 3), dict(r=1, g=2, b=3)),
    ("set_scale", (2, 3), dict(scale_x=2, scale_y=3)),
    ("set_alpha", (0.5,), dict(alpha=0.5)),
]


@pytest.mark.parametrize("method,args,expected", PARTICLE_METHODS)
def test_particle_methods_change_their_fields(world, method, args, expected):
    p = vw.Particle(10, 20, 3, 1, 1)
    getattr(p, method)(*args)
    assert {name: getattr(p, name) for name in expected} == expected


def test_every_particle_field_is_writable(world):
    p = vw.Particle(0, 0, 1, 1, 1)
    for name in ["x", "y", "previous_x", "previous_y", "vx", "vy", "radius", "mass", "fricap",
                 "friccr", "angle", "alpha", "scale_x", "scale_y"]:
        setattr(p, name, 1.5)
        assert getattr(p, name) == 1.5, name
    for name in ["collided", "id", "active", "done", "hidden", "ghost", "r", "g", "b",
                 "blend_mode"]:
        setattr(p, name, 3)
        assert getattr(p, name) == 3, name
    with pytest.raises(AttributeError):
        p.index = 4


def test_removal_swaps_the_last_into_place(world):
    a, b, c = (vw.Particle(i, 0, 1, 1, 1) for i in range(3))
    a.remove()
    assert list(world.particles) == [c, b] and c.index == 0 and not a.registered
    a.remove()  # not registered: nothing happens
    assert len(world.particles) == 2


def test_registries_are_sequences(world):
    ps = [vw.Particle(i, 0, 1, 1, 1) for i in range(5)]
    assert len(world.particles) == 5
    assert world.particles[1:4] == ps[1:4]
    assert world.particles[-2] == ps[3]
    assert ps[2] in world.particles
    with pytest.raises(IndexError):
        world.particles[5]
    assert repr(world.particles) == "ParticleRegistry(len=5)"


def test_constraints_and_solid_constraints(world):
    a, b = vw.Particle(0, 0, 1, 1, 1), vw.Particle(30, 40, 1, 1, 1)
    c = vw.Constraint(a, b, elasticity=2, breakpoint=9, solid=1)
    assert (c.length, c.elasticity, c.breakpoint, c.solid, c.broken) == (50, 2, 9, 1, 0)
    assert c.v1 == a and c.v2 == b
    assert list(world.constraints) == [c] and list(world.solid_constraints) == [c]
    c.remove()
    assert len(world.constraints) == 0 and list(world.solid_constraints) == [c]
    c.v1 = None  # the engine passes a null end over
    assert c.v1 is None


def test_a_stretched_constraint_breaks(bounded):
    bounded.settings.gravity_y = 0
    a = vw.Particle(100, 100, 1, 1, 1, active=0)
    b = vw.Particle(110, 100, 1, 1, 2)
    c = vw.Constraint(a, b, breakpoint=5)
    b.x = 130
    b.previous_x = 130
    bounded.step()
    assert c.broken == 1 and len(bounded.constraints) == 0


def test_segments_and_their_ends(world):
    s = vw.Segment(0, 0, 10, 20, friction=0.5, id=3)
    assert (s.x1, s.y1, s.x2, s.y2, s.friction, s.id, s.flipped) == (0, 0, 10, 20, 0.5, 3, 1)
    assert list(world.particles) == [s.v1, s.v2] and s.v1.radius == 0 and s.v1.active == 0
    s.reposition(1, 2, 30, 4)
    assert (s.v2.x, s.v2.y, s.flipped) == (30, 4, 0)
    s.change_id(8)
    assert (s.id, s.v1.id, s.v2.id) == (8, 8, 8)
    with pytest.raises(TypeError, match="None"):
        s.v1 = None
    s.remove()
    assert len(world.segments) == 0 and len(world.particles) == 2


def test_collision_areas(world):
    circle = vw.CollisionArea(1, 5, 6, 2, 7)
    box = vw.CollisionArea(0, 1, 2, 3, 4, 5)
    assert (circle.kind, circle.x, circle.y, circle.id, circle.radius) == (1, 5, 6, 2, 7)
    assert (box.x_length, box.y_length) == (4, 5)
    box.resize(8, 9)
    assert (box.radius, box.x_length, box.y_length) == (8, 8, 9)
    assert list(world.collision_areas) == [circle, box]
    circle.remove()
    assert list(world.collision_areas) == [box]


def test_contacts_move_their_particles(world):
    a, b, v = (vw.Particle(i, 0, 1, 1, 1) for i in range(3))
    link = vw.Constraint(a, b)
    contact = vw.Contact(link, v, 10, 11, 12, 13, 14, 15)
    assert (contact.constraint, contact.particle) == (link, v)
    assert len(world.contacts) == 1
    world.update_contacts()
    assert len(world.contacts) == 0
    assert [(p.x, p.y) for p in (a, b, v)] == [(10, 11), (12, 13), (14, 15)]
    vw.Contact(link, v, 0, 0, 0, 0, 0, 0)
    world.clear_contacts()
    assert len(world.contacts) == 0


def test_constraint_images_and_angles(world):
    a, b = vw.Particle(10, 0, 1, 1, 1), vw.Particle(0, 0, 1, 1, 1)
    link = vw.Constraint(a, b)
    assert vw.constraint_angle(link) == 90
    picture = vw.Image(np.zeros((2, 3, 4), np.uint8))
    shown = vw.ConstraintImage(link, picture, 1, 2, 3, alpha=0.5)
    assert shown.rotation_offset == 90 and shown.image is picture
    shown.rotate(10)
    shown.set_color(4, 5, 6)
    assert (shown.rotation_offset, shown.r, shown.g, shown.b) == (100, 4, 5, 6)
    assert list(world.constraint_images) == [shown]
    shown.remove()
    assert len(world.constraint_images) == 0


def test_exclusions(world):
    e = vw.Exclusion(1, 2)
    f = world.exclude_ids(3, 4)
    assert world.ids_excluded(2, 1) and world.ids_excluded(3, 4)
    assert not world.ids_excluded(1, 3)
    assert list(world.exclusions) == [e, f]
    e.remove()
    assert not world.ids_excluded(1, 2)


def test_images_keep_their_pixels():
    pixels = np.arange(2 * 3 * 4, dtype=np.uint8).reshape(2, 3, 4)
    image = vw.Image(pixels, handle=(1.5, 1))
    assert (image.width, image.height, image.handle) == (3, 2, (1.5, 1))
    pixels[0, 0, 0] = 99
    assert image.pixels[0, 0, 0] == 0 and np.array_equal(image.pixels[1], pixels[1])


def test_queries_answer_as_a_scan(bounded):
    a = vw.Particle(100, 100, 10, 1, 1)
    b = vw.Particle(200, 100, 10, 1, 2)
    floor = vw.Segment(0, 300, 800, 300)
    for search in (vw.Broadphase.grid, vw.Broadphase.direct):
        q = bounded.query(search)
        hit = q.raycast(0, 100, 400, 100)
        assert hit.particle == a and (hit.x, hit.y, hit.normal_x) == (90, 100, -1)
        assert [h.particle for h in q.raycast_all(0, 100, 400, 100)] == [a, b]
        assert q.raycast(0, 0, 0, 1) is None
        assert q.particles_in_box(150, 0, 250, 200) == [b]
        assert q.particles_in_circle(170, 100, 25) == [b]
        assert q.segments_in_circle(400, 295, 10) == [floor]
        assert q.segments_in_box(0, 0, 10, 10) == []
        assert q.nearest_particle(130, 100) == a
        assert q.nearest_particle(150, 100, within=1) is None
        assert q.particles_in_box(0, 0, 800, 200, vw.QueryFilter(id=1)) == [b]
        assert q.raycast(0, 100, 400, 100, vw.QueryFilter(particles=False)) is None


def test_a_query_of_a_world_that_lost_records_raises(bounded):
    vw.Particle(100, 100, 10, 1, 1)
    doomed = vw.Particle(200, 100, 10, 1, 2)
    q = bounded.query()
    doomed.remove()
    with pytest.raises(RuntimeError, match="update"):
        q.particles_in_box(0, 0, 800, 600)
    q.update()
    assert len(q.particles_in_box(0, 0, 800, 600)) == 1


@pytest.mark.parametrize("record", [vw.Constraint, vw.Segment, vw.CollisionArea, vw.Contact,
                                    vw.ConstraintImage, vw.Exclusion, vw.Image])
def test_only_particles_take_classes_of_ones_own(record):
    # The world keeps only a record's engine part: a class of one's own
    # would be lost the moment its object was, so it is refused.
    with pytest.raises(TypeError):
        type("Own", (record,), {})
