/*
 * Turns code into a Program by recursive descent, looking at most one token beyond the current
 * one. Statements build blocks, and expression() joins operands by the pulls in kInfixes. Names
 * are resolved on the spot through scopes_, so the order in which things are parsed and declared
 * decides which variable a name means. Nodes go into program_ and refer to each other by pointer.
 * The first error throws, and the parser is not used after that.
 */
#include "engine/script/parser.h"

#include "engine/base/text.h"
#include "engine/script/lexer.h"
#include "engine/script/scopes.h"

namespace hollowdeep::script {
namespace {

using namespace syntax;
using Names = std::vector<std::string_view>;

// Blocks and expressions count together. The parser calls itself for each level, so this also
// bounds how much of the C++ stack a script can take.
constexpr int kMaxNesting = 200;
// Counts the locals in scope at one time; those of a finished block make room for new ones.
constexpr std::size_t kMaxLocals = 200;

// An operator takes the operand on its right only from operators that pull harder to the left than it does to the
// right.
struct Infix {
  std::string_view symbol;
  BinaryOperator operation;
  // Equal pulls group to the left: in a - b - c the right side is read with pull 6, the second "-"
  // pulls only 6, and (a - b) results. A smaller right pull groups to the right: in a .. b .. c, 5
  // beats 4, which gives a .. (b .. c).
  int left_pull, right_pull;
};

constexpr Infix kInfixes[] = {
    {"or", BinaryOperator::logical_or, 1, 1},  {"and", BinaryOperator::logical_and, 2, 2},
    {"<", BinaryOperator::less, 3, 3},         {">", BinaryOperator::greater, 3, 3},
    {"<=", BinaryOperator::at_most, 3, 3},     {">=", BinaryOperator::at_least, 3, 3},
    {"==", BinaryOperator::equal, 3, 3},       {"~=", BinaryOperator::unequal, 3, 3},
    {"..", BinaryOperator::concatenate, 5, 4}, {"+", BinaryOperator::add, 6, 6},
    {"-", BinaryOperator::subtract, 6, 6},     {"*", BinaryOperator::multiply, 7, 7},
    {"/", BinaryOperator::divide, 7, 7},       {"%", BinaryOperator::modulo, 7, 7},
    {"^", BinaryOperator::power, 10, 9},
};
// Lies between "*" and "^", so -a ^ b is -(a ^ b) while -a * b is (-a) * b.
constexpr int kPrefixPull = 8;

class Parser {
 public:
  Parser(std::string_view code, Program& program) : tokens_(tokenize(code)), program_(program) {}

  void script(const Names& parameters) {
    function_block(parameters, true);
    // statements() also stops at a stray "end", "else" or "until", which no caller is waiting for
    // here.
    if (peek().kind != Token::Kind::end) fail("a statement is expected");
  }

 private:
  // Tokens

  const Token& peek(std::size_t ahead = 0) const { return tokens_[std::min(next_ + ahead, tokens_.size() - 1)]; }
  // The kind matters: a string that reads the same as a symbol must not pass for one.
  bool at(std::string_view symbol) const { return peek().kind == Token::Kind::symbol && peek().text == symbol; }

  bool accept(std::string_view symbol) {
    if (!at(symbol)) return false;
    ++next_;
    return true;
  }

  void expect(std::string_view symbol) {
    if (!accept(symbol)) fail(cat("'", symbol, "' is expected"));
  }

  std::string_view name() {
    if (peek().kind != Token::Kind::name) fail("a name is expected");
    return tokens_[next_++].text;
  }

  [[noreturn]] void fail(std::string_view why) const {
    const Token& token = peek();
    throw Error(cat("line ", token.line, ": ", why,
                    token.kind == Token::Kind::end ? " at the end" : cat(" near '", token.text, "'")));
  }

  // Each call is matched by a --nesting_ at the end of the caller, except after an error.
  void descend() {
    if (++nesting_ > kMaxNesting) fail("the code is nested too deeply");
  }

  Slots declare(const Names& names) {
    if (scopes_.local_count() + names.size() > kMaxLocals) fail("too many local variables");
    return scopes_.declare(names);
  }

  // Statements

  bool at_block_end() const {
    // Any of these words ends any block. Whoever opened the block then expects the right one and
    // reports the others.
    return peek().kind == Token::Kind::end || at("end") || at("else") || at("elseif") || at("until");
  }

  // Leaves the block's locals in scope.
  Block statements() {
    descend();
    Block block;
    while (!at_block_end())
      if (!accept(";")) add_statement(block);
    --nesting_;
    return block;
  }

  Block scoped_block() {
    // Forgetting the block's locals frees their slots, so blocks that follow each other share
    // them.
    const std::size_t outer_locals = scopes_.local_count();
    Block block = statements();
    scopes_.forget_locals_after(outer_locals);
    return block;
  }

  void add_statement(Block& block) {
    const int line = peek().line;
    const auto add = [&](decltype(Statement::node) node) { block.push_back({line, std::move(node)}); };

    if (accept("if")) return add(if_statement());
    if (accept("do")) return add(do_statement());
    // Braces evaluate from left to right, so the condition is parsed before the body. Parentheses
    // would not promise that; other nodes here rely on it too.
    if (accept("while")) return add(While{expression(), loop_body({})});
    if (accept("repeat")) return add(repeat_statement());
    if (accept("for")) return peek(1).text == "=" ? add(counting_for()) : add(iterating_for());
    if (accept("function")) return add(function_statement());
    // Without a ";" or the end of the block, whatever comes next is read as the values, even on a
    // new line.
    if (accept("return")) return add(Return{at_block_end() || at(";") ? Expressions() : expressions()});
    // Only looks at the word before failing, so that the message points at the "break" itself.
    if (at("break") && !scopes_.in_loop()) fail("there is no loop to leave");
    if (accept("break")) return add(Break{});
    if (accept("local")) {
      if (!accept("function")) return add(declaration());
      // Declared first, so that the function can call itself.
      const std::string_view function_name = name();
      add(Declaration{declare({function_name}), {}});
      return add(Assignment{{make(scopes_.resolve(function_name))}, {function_literal({})}});
    }

    // A target and a call start alike, so the decision waits until the whole chain is read:
    // `a.b()` ends in a Call and is a statement, `a().b` ends in an Index and must be assigned to.
    const Expression* first = suffixed();
    if (const Call* call = std::get_if<Call>(&first->node)) return add(*call);
    add(assignment(first));
  }

  If if_statement() {
    If node;
    do {
      const Expression* condition = expression();
      expect("then");
      node.branches.push_back({condition, scoped_block()});
    } while (accept("elseif"));
    // A branch without a condition is the "else". do_statement() uses one on its own to get a
    // plain block with its own scope.
    if (accept("else")) node.branches.push_back({nullptr, scoped_block()});
    expect("end");
    return node;
  }

  If do_statement() {
    If node;
    node.branches.push_back({nullptr, scoped_block()});
    expect("end");
    return node;
  }

  // The variables take the slots from scopes_.local_count() on.
  Block loop_body(const Names& variables) {
    // Callers parse the loop's range before this, so in `for i = i, 10` the second i is the outer
    // one.
    const Slots slots = declare(variables);
    expect("do");
    scopes_.enter_loop();
    Block body = statements();
    scopes_.leave_loop();
    expect("end");
    // Drops the loop's variables together with the locals of the body, as they start at
    // slots.first.
    scopes_.forget_locals_after(slots.first);
    return body;
  }

  Repeat repeat_statement() {
    const std::size_t outer_locals = scopes_.local_count();
    scopes_.enter_loop();
    Block body = statements();
    scopes_.leave_loop();
    expect("until");
    // Parsed before the body's locals are forgotten, so the condition can use them.
    const Expression* until = expression();
    scopes_.forget_locals_after(outer_locals);
    return {std::move(body), until};
  }

  CountingFor counting_for() {
    const std::string_view counter = name();
    expect("=");
    Expressions range = expressions();
    if (range.size() != 2 && range.size() != 3) fail("'for' takes a first value, a last one and perhaps a step");
    // The count is taken before loop_body() declares the counter: with 3 locals in scope it is 3,
    // the slot that the counter then gets.
    return {int(scopes_.local_count()), std::move(range), loop_body({counter})};
  }

  IteratingFor iterating_for() {
    const Names variables = names();
    expect("in");
    return {{int(scopes_.local_count()), int(variables.size())}, expressions(), loop_body(variables)};
  }

  Assignment function_statement() {
    const Expression* target = make(scopes_.resolve(name()));
    while (accept(".")) target = field_of(target);
    // `function a.b:c(x)` assigns to a.b.c a function with the parameters self and x.
    if (accept(":")) return {{field_of(target)}, {function_literal({"self"})}};
    return {{target}, {function_literal({})}};
  }

  Declaration declaration() {
    const Names variables = names();
    Expressions values = accept("=") ? expressions() : Expressions();
    // Declared after the values are parsed, so `local x = x` starts from the outer x.
    return {declare(variables), std::move(values)};
  }

  Assignment assignment(const Expression* first) {
    Expressions targets{first};
    while (accept(",")) targets.push_back(suffixed());
    // A call or anything in parentheses is refused, so neither `f() = 1` nor `(a) = 1` gets
    // through.
    for (const Expression* target : targets)
      if (!std::holds_alternative<Variable>(target->node) && !std::holds_alternative<Index>(target->node))
        fail("only a variable or a field can be assigned to");
    expect("=");
    return {std::move(targets), expressions()};
  }

  Names names() {
    Names list{name()};
    while (accept(",")) list.push_back(name());
    return list;
  }

  // Expressions

  const Expression* make(decltype(Expression::node) node) {
    // Nodes keep these pointers, so program_.expressions must not move its elements as it grows.
    program_.expressions.push_back({std::move(node)});
    return &program_.expressions.back();
  }

  const Expression* field_of(const Expression* object) { return make(Index{object, make(Constant{name()})}); }

  Expressions expressions() {
    Expressions list{expression()};
    while (accept(",")) list.push_back(expression());
    return list;
  }

  const Infix* accept_infix(int pull) {
    // The symbol is consumed only when it pulls hard enough; otherwise it stays for an outer
    // expression() to take.
    for (const Infix& infix : kInfixes)
      if (infix.left_pull > pull && accept(infix.symbol)) return &infix;
    return nullptr;
  }

  // In a * b + c, the right side of "*" is read with pull 7. "+" pulls 6 and is left alone, so b
  // returns and this loop adds c to the product.
  const Expression* expression(int pull = 0) {
    descend();
    const Expression* left = operand();
    while (const Infix* infix = accept_infix(pull))
      left = make(Binary{infix->operation, left, expression(infix->right_pull)});
    --nesting_;
    return left;
  }

  const Expression* operand() {
    if (accept("-")) return make(Unary{UnaryOperator::negate, expression(kPrefixPull)});
    if (accept("not")) return make(Unary{UnaryOperator::logical_not, expression(kPrefixPull)});
    if (accept("#")) return make(Unary{UnaryOperator::length, expression(kPrefixPull)});
    if (accept("function")) return function_literal({});
    if (accept("{")) return table_literal();
    // Concerns the innermost function alone; one inside a function with extra arguments does not
    // inherit them.
    if (at("...") && !scopes_.function().takes_extra_arguments) fail("this function takes no extra arguments");
    if (accept("...")) return make(ExtraArguments{});
    if (peek().kind == Token::Kind::literal) return make(Constant{tokens_[next_++].value});
    return suffixed();
  }

  const Expression* enclosed(std::string_view closing) {
    const Expression* inner = expression();
    expect(closing);
    return inner;
  }

  // A name or something in parentheses, with the fields, indexes and calls that follow it.
  const Expression* suffixed() {
    if (peek().kind != Token::Kind::name && !at("(")) fail("unexpected text");
    // Parentheses get a node of their own, so that later steps can tell `(a)` from `a`.
    const Expression* value = accept("(") ? make(Parenthesized{enclosed(")")}) : make(scopes_.resolve(name()));
    for (;;) {
      if (accept("."))
        value = field_of(value);
      else if (accept("["))
        value = make(Index{value, enclosed("]")});
      else if (accept(":"))
        value = make(Call{value, name(), call_arguments()});
      else if (at("(") || at_bare_argument())
        value = make(Call{value, {}, call_arguments()});
      else
        return value;
    }
  }

  // Allows `f{...}` and `f"text"` without parentheses.
  bool at_bare_argument() const { return at("{") || peek().value.string(); }

  Expressions call_arguments() {
    if (at_bare_argument()) return {operand()};
    expect("(");
    Expressions arguments = at(")") ? Expressions() : expressions();
    expect(")");
    return arguments;
  }

  const Expression* table_literal() {
    TableLiteral node;
    while (!at("}")) {
      // Stays null for an element without a key. `{x = 1}` and `{x}` differ only in the token
      // after the name.
      const Expression* key = nullptr;
      if (accept("["))
        key = enclosed("]");
      else if (peek(1).text == "=")
        key = make(Constant{name()});
      if (key) expect("=");
      node.elements.push_back({key, expression()});
      // The loop checks for "}" again after a separator, so one may follow the last element.
      if (!accept(",") && !accept(";")) break;
    }
    expect("}");
    return make(std::move(node));
  }

  const Expression* function_literal(Names parameters) {
    bool takes_extra_arguments = false;
    expect("(");
    if (!at(")")) {
      do {
        // Nothing may follow "...": the loop ends there, and expect() then refuses a comma.
        takes_extra_arguments = accept("...");
        if (!takes_extra_arguments) parameters.push_back(name());
      } while (!takes_extra_arguments && accept(","));
    }
    expect(")");
    const FunctionBody* body = function_block(parameters, takes_extra_arguments);
    expect("end");
    return make(FunctionLiteral{body});
  }

  const FunctionBody* function_block(const Names& parameters, bool takes_extra_arguments) {
    // `body` is held while inner functions are added, so program_.functions must keep its elements
    // in place too.
    FunctionBody& body = program_.functions.emplace_back();
    body.takes_extra_arguments = takes_extra_arguments;
    scopes_.enter_function(body);
    // Declared first thing in the new function, so the parameters take its lowest slots.
    body.parameter_count = declare(parameters).count;
    body.block = statements();
    scopes_.leave_function();
    return &body;
  }

  std::vector<Token> tokens_;
  std::size_t next_ = 0;
  int nesting_ = 0;
  Scopes scopes_;
  Program& program_;
};

}  // namespace

std::shared_ptr<const Program> parse(std::string_view code, const std::vector<std::string>& parameters) {
  const auto program = std::make_shared<Program>();
  Parser(code, *program).script({parameters.begin(), parameters.end()});
  return program;
}

}  // namespace hollowdeep::script
