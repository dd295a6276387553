/*
 * Walks the statements of a model and fills one design with nodes, bones, lumps, panels, morphs
 * and shade groups. Verbs that change variables or the flow are handled block by block; the others
 * are sent on to a handler, which reads its arguments and lets Enter run the contents once for
 * each mirror image. The context is copied on the way down, so a frame, style or node holds only
 * for what is inside, while the design is shared and only appended to. While a lump is open,
 * shapes collect in the context's current field, and the lump joins the design when its block is
 * done.
 */
#include "bake/model/language/interpreter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <span>
#include <utility>

#include "bake/model/language/arguments.h"
#include "bake/model/language/context.h"
#include "bake/model/language/repeats.h"
#include "bake/model/language/shape_words.h"

namespace mibbo::bake::shapes {
namespace {

// The variables of let, parameters, repeats and morphs all pass through here, so they share one
// naming rule. A name already in this scope is overwritten; one in an outer scope is only hidden.
void Declare(Scope& scope, const std::string& name, Value value, const Statement& where) {
    const auto isPlain = [](unsigned char c) { return std::islower(c) || std::isdigit(c) || c == '_'; };
    if (!std::ranges::all_of(name, isPlain) || std::isdigit(static_cast<unsigned char>(name[0]))) {
        where.Refuse(fmt::format("'{}' is no name for a variable (a-z, 0-9 and _)", name));
    }
    if (Arguments::IsOption(name))
        where.Refuse(fmt::format("'{}' is an option; give the variable another name", name));
    scope.Set(name, std::move(value));
}

void Let(const Statement& statement, Scope& scope) {
    Arguments in(statement, 1, scope);
    if (in.HasNext()) statement.Refuse("write: let name=value name=value");
    const auto settings = in.TakeSettings();
    in.RefuseLeftovers();
    // Each variable is declared before the next is evaluated, so with "a=2 b=a*3" b is 6. Evaluate
    // keeps a list whole, to be indexed or picked from later.
    for (const auto& [name, word] : settings)
        Declare(scope, name, scope.Evaluate(word, statement), statement);
}

// Serves one run. It holds references to the library and the colour finder and a view of the
// morph's name, which must outlive it.
class Interpreter final {
public:
    Interpreter(const Library& library, const ColorFinder& findColor, std::string_view activeMorph)
        : library(library), findColor(findColor), activeMorph(activeMorph) {}

    // The model is run like any other definition, with nothing given and itself as the caller to
    // blame. The design is moved out, so this works only once.
    Design Run(const Statement& model) {
        Call(model, {}, Context{}, model);
        return std::move(design);
    }

private:
    using Values = std::vector<std::pair<std::string, Value>>;

    // Starts a scope with no link to the caller's: a definition sees its script's constants, its
    // parameters and its own variables. `given` is a copy because it is used up here.
    void Call(const Statement& definition, Values given, Context context, const Statement& caller) {
        constexpr int kDeepest = 24;
        // The depth travels in the copied context, so it counts nesting and not uses: a hundred
        // uses side by side do not add up, but a definition that uses itself is stopped before the
        // stack runs out.
        if (++context.depth > kDeepest)
            caller.Refuse(fmt::format("'{}' contains itself", definition.words[1]));
        Scope scope(findColor);
        // The constants come first, so that the parameters' fallbacks can refer to them.
        for (const Statement& constant : definition.script->constants) Let(constant, scope);
        Arguments header(definition, 2, scope);
        for (const auto& [name, fallback] : header.TakeSettings()) {
            const auto found = std::ranges::find(given, name, &Values::value_type::first);
            // The fallback is evaluated only when the caller gave no value.
            Declare(scope, name, found != given.end() ? found->second : header.Any(fallback), definition);
            if (found != given.end()) given.erase(found);
        }
        // Each value that matched a parameter has been erased, so whatever is left names no
        // parameter.
        if (!given.empty()) {
            caller.Refuse(fmt::format("'{}' has no parameter '{}'", definition.words[1], given[0].first));
        }
        // A bare word left in the header is the style's error. It must be set before Enter copies
        // the context.
        if (header.HasNext()) context.style.error = header.Size(header.Next("error"));
        Enter(header, context, [&](const Context& inner) { RunBlock(definition, inner, scope); });
    }

    // Variables set in this block end with it, since they go into a scope of its own.
    void RunBlock(const Statement& parent, const Context& context, const Scope& outer) {
        Scope scope = outer.Inner();
        // Starts as true, so an "else" with no "if" before it runs nothing.
        bool lastConditionHeld = true;
        for (const Statement& statement : parent.block) {
            const std::string& verb = statement.words[0];
            if (verb == "if") {
                Arguments in(statement, 1, scope);
                lastConditionHeld = in.Number(in.Next("condition")) != 0;
                in.RefuseLeftovers();
                if (lastConditionHeld) RunBlock(statement, context, scope);
            } else if (verb == "else") {
                // Setting it back to true lets only the first "else" after a failed "if" run.
                // Statements between the two do not disturb it.
                if (!std::exchange(lastConditionHeld, true)) RunBlock(statement, context, scope);
            } else if (verb == "let") {
                statement.RefuseBlock();
                Let(statement, scope);
            } else if (verb == "morph") {
                statement.RefuseBlock();
                DeclareMorphs(statement, context, scope);
            } else {
                RunStatement(statement, 0, context, scope);
            }
        }
    }

    /// Runs the statement as if it began at word number `first`.
    void RunStatement(const Statement& statement, std::size_t first, const Context& context,
                      const Scope& scope) {
        // No words are left when a prefix such as "cut" stands alone; its indented block is then
        // run instead.
        if (first == statement.words.size()) return RunBlock(statement, context, scope);
        const std::string& verb = statement.words[first];
        const auto arguments = [&](std::size_t names = 0) {
            return Arguments(statement, first + 1, scope, names);
        };
        // Repeats, groups, options and "use" work both inside and outside a lump, so they are
        // settled before the two cases part.
        if (IsRepeatWord(verb)) return Repeat(verb, arguments(), context);
        if (verb == "group") return Group(arguments(), context);
        // Begins at `first`, not behind it, because the option itself must still be read.
        if (Arguments::IsOption(verb)) return Group(Arguments(statement, first, scope), context);
        if (verb == "use") return Use(arguments(1), context, false);

        const bool shapesALump =
            IsShapeWord(verb) || verb == "cut" || verb == "keep" || verb == "paint" || verb == "decal";
        const bool standsAlone = verb == "lump" || verb == "place" || verb == "node" || verb == "bone";
        // Inside a lump. What follows either adds to the lump or is refused; it never falls
        // through to the statements for the outside.
        if (context.open) {
            if (standsAlone) statement.Refuse(fmt::format("'{}' cannot stand inside a lump", verb));
            if (verb == "cut" || verb == "keep") return Carve(statement, first, context, scope);
            if (verb == "paint") return AddPaint(arguments(), context);
            if (verb == "decal") return AddDecal(arguments(), context);
            if (!IsShapeWord(verb)) statement.Refuse(fmt::format("'{}' is not a shape", verb));
            statement.RefuseBlock();
            Arguments in = arguments();
            return AddShape(verb, in, context);
        }
        if (shapesALump)
            statement.Refuse(fmt::format("'{}' must be indented under a lump, or follow a colour", verb));
        if (verb == "place") return Use(arguments(1), context, true);
        if (verb == "node" || verb == "bone") return AddNode(arguments(1), context, verb == "bone");
        if (verb == "lump") {
            Arguments in = arguments();
            return AddLump(in.Next("colour"), "", in, context);
        }
        // No known verb is left, so the first word is taken as a colour and the second must be a
        // shape, "floor" or "wall".
        const std::string second = first + 1 < statement.words.size() ? statement.words[first + 1] : "";
        Arguments in(statement, first + 2, scope);
        if (second == "floor" || second == "wall") return AddPanel(verb, second == "floor", in, context);
        if (IsShapeWord(second)) return AddLump(verb, second, in, context);
        statement.Refuse(
            fmt::format("'{} {}' is neither a statement nor a colour and a shape", verb, second));
    }

    // While merging, a morph's variable is 0 whatever the active morph, and the name is not listed
    // in the design. The count keeps a name from being listed twice when a definition is used
    // several times.
    void DeclareMorphs(const Statement& statement, const Context& context, Scope& scope) {
        for (const std::string& name : std::span(statement.words).subspan(1)) {
            Declare(scope, name, Value::Number(!context.merging && name == activeMorph), statement);
            if (!context.merging && std::ranges::count(design.morphs, name) == 0)
                design.morphs.push_back(name);
        }
    }

    /// Applies the options that every block takes, and runs `body` with the context that they make.
    /// `at`, `turn` and `scale` count from `outerFrame`.
    void Enter(Arguments& in, Context context, const std::function<void(const Context&)>& body,
               const Mat4& outerFrame = Mat4(1)) {
        const Mat4 placement = outerFrame * in.Placement();
        if (context.open) return EnterInLump(in, context, placement, body);
        ReadStyle(in, context.style);
        // Read on its own line, because `||` would skip it after "shadowless" and RefuseLeftovers
        // would then find it unread.
        const bool loose = in.Flag("loose");
        if (in.Flag("shadowless") || loose) OpenShadeGroup(context, loose);
        const std::vector<Mat4> mirrors = ReadMirrors(in);
        // Must follow the last read and come before the body, so that a misspelt option is refused
        // before anything is built.
        in.RefuseLeftovers();
        for (const Mat4& mirror : mirrors) {
            Context image = context;
            // The mirror stands left of the placement, so the placed thing is reflected in the
            // surrounding frame: something at x = 2 has its image at x = -2. The other way round
            // it would be reflected on the spot.
            image.frame *= mirror * placement;
            // Only a reflection along x swaps the sides, and a second one inside it swaps them
            // back.
            image.otherSide ^= mirror[0].x < 0;
            body(image);
        }
    }

    void EnterInLump(Arguments& in, Context context, const Mat4& placement,
                     const std::function<void(const Context&)>& body) {
        Field group = ReadJoining(in, context);
        context.frame *= placement;
        in.RefuseLeftovers();
        // Without growth or hollowing, the shapes go straight into the surrounding field.
        // Otherwise they are gathered into a field of their own first, so that both act on the
        // joined whole and not on each shape.
        if (group.grow == 0 && group.hollow == 0) return body(context);
        Gather(std::move(group), context, body);
    }

    // The new group records the old one as its parent, so it is pushed before the context moves on
    // to it. Inside a sealed group "sunless" stays set at every depth.
    void OpenShadeGroup(Context& context, bool sealed) {
        design.shadeGroups.push_back({context.shadeGroup, sealed});
        context.shadeGroup = static_cast<int>(design.shadeGroups.size()) - 1;
        context.style.sunless |= sealed;
    }

    void Group(Arguments in, const Context& context) {
        const auto body = [&](const Context& inner) { RunBlock(in.statement, inner, in.scope); };
        // The statement's first word is tested, so "cut group" is not gathered here: Carve has
        // already given it a field.
        if (!context.open || in.statement.words[0] != "group") return Enter(in, context, body);
        // The group joins its surroundings with the outer blend, while its shapes use the inner
        // one.
        Enter(in, context, [&](const Context& inner) { Gather({.blend = context.blend}, inner, body); });
    }

    void Repeat(const std::string& verb, Arguments in, const Context& context) {
        // The count, step and the like must be read before Enter refuses what is left over.
        const std::vector<Round> rounds = ReadRepeat(verb, in);
        Enter(in, context, [&](const Context& whole) {
            for (const Round& round : rounds) {
                // A new scope for each round keeps the variables of one round out of the next, and
                // hides the `i` of an outer repeat.
                Scope scope = in.scope.Inner();
                for (const auto& [name, value] : round.variables) Declare(scope, name, value, in.statement);
                Context inner = whole;
                // The options of the statement place the whole set once; the round's frame then
                // acts inside that.
                inner.frame *= round.frame;
                RunBlock(in.statement, inner, scope);
            }
        });
    }

    void Use(Arguments in, Context context, bool isPlacement) {
        in.statement.RefuseBlock();
        const Statement& definition = library.Find(in.Next("name"), in.statement);
        // Position, yaw and scale are optional from the end, so a yaw needs a position before it.
        // The product scales first, then turns, then moves, so the scale leaves the position
        // alone.
        Mat4 frame(1);
        if (in.HasNext()) frame *= Moved(in.Vector(in.Next("position")));
        if (in.HasNext()) frame *= Turned({0, in.Number(in.Next("yaw")), 0});
        if (in.HasNext()) frame *= Scaled(in.Sizes(in.Next("scale"), 3));
        Values given;
        for (const auto& [name, word] : in.TakeSettings()) given.emplace_back(name, in.Any(word));
        // A list given inside a repeat stands for this round's item, as it does everywhere else.
        if (in.scope.Find("i")) {
            // This has to happen here, since Call's new scope cannot see the caller's `i`. Outside
            // a repeat the list is passed on whole.
            for (auto& [name, value] : given) value = in.scope.Single(value);
        }
        const auto name = isPlacement ? in.Option("as") : std::nullopt;
        // Without "as", "hidden" is not read here.
        const bool hidden = name && in.Flag("hidden");
        // Only the outermost "place" is kept.
        if (isPlacement && !context.placement) context.placement = &in.statement;
        // `given` is copied for each call, because mirrors can run this more than once and Call
        // erases from its copy.
        const auto call = [&](const Context& inner) { Call(definition, given, inner, in.statement); };
        const auto body = [&](Context inner) {
            // Inside a lump the definition's shapes become one field, which blends with its
            // surroundings as a whole.
            if (inner.open) return Gather({.blend = inner.blend}, inner, call);
            if (name && !OpenNode(in.Name(*name), inner.frame, hidden, inner, in.statement)) return;
            if (name) inner.figure = inner.node;
            // A "place" without a name makes no node: its contents, nodes included, merge into the
            // current node, however deep they lie.
            inner.merging |= isPlacement && !name;
            call(inner);
        };
        Enter(in, context, body, frame);
    }

    void AddNode(Arguments in, const Context& context, bool isBone) {
        const std::string name = in.Name(in.Next("name"));
        Vec3 pivot(0);
        if (const auto word = isBone ? in.Next("joint") : in.Option("pivot")) pivot = in.Vector(*word);
        // A bone without a far end stops at its joint and has radius 0.
        const Vec3 end = isBone && in.HasNext() ? in.Vector(in.Next("far end")) : pivot;
        const float radius = isBone && in.HasNext() ? in.Size(in.Next("radius")) : 0;
        const bool hidden = in.Flag("hidden");
        Enter(in, context, [&](Context inner) {
            // The node's frame sits at the pivot, but `inner.frame` does not move: the contents
            // are still written in the coordinates of the block.
            if (!OpenNode(name, inner.frame * Moved(pivot), hidden, inner, in.statement)) return;
            // While merging there is no node for the bone to belong to.
            if (isBone && !inner.merging) {
                design.bones.push_back({inner.node, inner.figure, TransformPoint(inner.frame, pivot),
                                        TransformPoint(inner.frame, end), radius * LeastScale(inner.frame)});
            }
            RunBlock(in.statement, inner, in.scope);
        });
    }

    /// Returns whether what is in the node is to be made at all.
    bool OpenNode(std::string name, Mat4 frame, bool hidden, Context& context, const Statement& where) {
        // Nothing can show a hidden part later if it has no node, so it is left out altogether.
        if (context.merging) return !hidden;
        // Renaming comes before the search for twins; otherwise the mirror image of a node would
        // clash with the node itself. The same name under another parent is allowed.
        if (context.otherSide) name = OtherSideOf(name);
        const auto isTwin = [&](const Node& node) {
            return node.parent == context.node && node.name == name;
        };
        if (std::ranges::any_of(design.nodes, isTwin))
            where.Refuse(fmt::format("there are two nodes '{}'", name));
        if (name.find('/') != std::string::npos) where.Refuse("a node's name may not hold '/'");
        // The reflection goes into the triangles; a node is only moved, turned and scaled.
        if (glm::determinant(frame) < 0) frame *= Scaled({-1, 1, 1});
        // The parent is the context's node, so it is stored before the context moves on to the new
        // one.
        design.nodes.push_back({std::move(name), context.node, frame, !hidden});
        context.node = static_cast<int>(design.nodes.size()) - 1;
        // A hidden node gets a shade group of its own, which is not sealed.
        if (hidden) OpenShadeGroup(context, false);
        return true;
    }

    /// "lump COLOUR", or with a `shape` the short form "COLOUR SHAPE ...".
    void AddLump(const std::string& color, const std::string& shape, Arguments& in, Context context) {
        const bool loose = in.Flag("loose");
        if (in.Flag("shadowless") || loose) OpenShadeGroup(context, loose);
        // Takes the context as it was outside, so it must run before the frame is reset below.
        OpenLump open{StartLump(in, context)};
        Lump& lump = open.lump;
        lump.color = in.Rgba(color);
        if (const auto cell = in.Option("grid")) lump.cell = in.Size(*cell);
        lump.picture = ReadPicture(in, Mat4(1));
        // Both pointers lead to locals of this call, so no copy of the context may be kept after
        // it returns.
        context.open = &open;
        context.field = &lump.field;
        // Inside the lump, shapes are placed relative to the lump.
        context.frame = Mat4(1);
        context.style = lump.style;
        if (shape.empty()) {
            Enter(in, context, [&](const Context& inner) { RunBlock(in.statement, inner, in.scope); });
        } else {
            AddShape(shape, in, context);
            // Shapes indented under the short form blend as the first shape does.
            context.blend = lump.field.members[0].blend;
            RunBlock(in.statement, context, in.scope);
        }
        if (lump.field.IsEmpty()) in.statement.Refuse("the lump has no shapes; indent them under it");
        // Only now is the field complete, and its copies below need the measured state.
        lump.field.Measure();
        // Ties the picture to the first shape's own space, so it moves and turns with that shape.
        if (lump.picture) lump.picture->view *= lump.field.members[0].toForm;
        // Copied and not moved, since the decals still need the field.
        design.lumps.push_back(lump);
        for (Lump& decal : open.decals) {
            // Decals wait until here so that they lie on the finished surface, even if a shape was
            // written after them.
            decal.field = lump.field;
            decal.toModel = lump.toModel;
            design.lumps.push_back(std::move(decal));
        }
    }

    void Carve(const Statement& statement, std::size_t first, const Context& context, const Scope& scope) {
        const std::string& verb = statement.words[first];
        if (context.field->IsEmpty()) statement.Refuse(fmt::format("no shape comes before this '{}'", verb));
        const std::size_t before = context.field->members.size();
        // The rest of the statement runs as if "cut" or "keep" were not there, but into a field of
        // its own. So a shape, a repeat or a whole block can do the carving.
        Gather({.join = verb == "cut" ? Field::Join::Cut : Field::Join::Keep}, context,
               [&](const Context& inner) { RunStatement(statement, first + 1, inner, scope); });
        // A block whose condition failed adds nothing; back() would then be an earlier shape, and
        // its blend would be overwritten.
        if (context.field->members.size() == before) return;
        // A knife edge would come out ragged.
        Field& carving = context.field->members.back();
        // With an error of 0.01 the edge is blended over at least 0.03, however small the blend of
        // the first carving shape.
        carving.blend = std::max(carving.members[0].blend, 3 * context.style.Error());
    }

    void AddPaint(Arguments in, Context context) {
        Paint paint{.color = in.Rgba(in.Next("colour")),
                    .softness = in.NumberOr("soft", 0) * LeastScale(context.frame)};
        // Shapes now mark out the painted area and leave the lump's own field alone. The lump
        // stays open, so the same verbs apply as inside it.
        context.field = &paint.area;
        // The blend set around the paint does not carry over to its area.
        context.blend = 0;
        Enter(in, context, [&](const Context& inner) { RunBlock(in.statement, inner, in.scope); });
        if (paint.area.IsEmpty())
            in.statement.Refuse("the paint has no shapes; put them after a colon or under it");
        paint.area.Measure();
        context.open->lump.paints.push_back(std::move(paint));
    }

    void AddPanel(const std::string& colors, bool isFloor, Arguments& in, const Context& context) {
        in.statement.RefuseBlock();
        const Vec3 centre = in.Vector(in.Next("centre"));
        // The colour word may give a list here; the first colour becomes the lump's own.
        const Panel panel = ReadPanel(in, in.RgbaList(colors));
        const std::optional<Picture> picture = ReadPicture(in, Mat4(1));
        const auto add = [&](const Context& inner) {
            constexpr float kHalfDepth = 0.05f;
            Lump lump = StartLump(in, inner);
            // The panel is built upright, as a wall; a quarter turn about x lays it down as a
            // floor.
            lump.toModel *= Turned({isFloor ? 90 : 0, 0, 0});
            lump.color = panel.colors[0];
            lump.panel = panel;
            lump.picture = picture;
            lump.field.form = std::make_shared<Form>(Box(Vec3(panel.halfSize, kHalfDepth), 0));
            // `toForm` leads from the lump into the box, so the box reaches from z = 0 to 0.1 and
            // its face, not its middle, lies at the centre given.
            lump.field.toForm = Moved({0, 0, -kHalfDepth});
            lump.field.Measure();
            design.lumps.push_back(std::move(lump));
        };
        Enter(in, context, add, Moved(centre));
    }

    const Library& library;
    const ColorFinder& findColor;
    const std::string_view activeMorph;
    Design design;
};

}  // namespace

// Each run gets a new interpreter, so nothing carries over from one morph to the next.
Design RunModel(const Library& library, const Statement& model, const ColorFinder& findColor,
                std::string_view morph) {
    return Interpreter(library, findColor, morph).Run(model);
}

}  // namespace mibbo::bake::shapes
