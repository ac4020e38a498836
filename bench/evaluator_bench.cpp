// The calculator's evaluator on long pasted expressions of mixed operators:
// the time must grow linearly with the length (a 1 MB text well under a
// second) and stay within 1.5 times of the floor: reading each number of the
// same expression once and rounding each intermediate value through its
// 13-digit text, which the rules make every evaluator pay. Prints the ratio
// of the two on the 1 MB expression (CPU time, so other load counts less; on
// a busy machine add --benchmark_repetitions=9 and the medians count).
#include "core/evaluator.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <string_view>

namespace {

std::string mixedExpression(std::size_t size)
{
    static const char* const numbers[] = {"1314", "3", "520", "0.5", "2", "12.75", "7", "99", "1e3", "0.001"};
    static const char operators[] = {'+', '-', '*', '/', '^'};
    std::mt19937 random(42);
    std::uniform_int_distribution<int> number(0, 9);
    std::uniform_int_distribution<int> op(0, 4);
    std::string out = numbers[number(random)];
    char previous = '+';
    while (out.size() < size) {
        // A divisor is never a power, so no division error ends the evaluation early.
        char next = operators[op(random)];
        if (previous == '/' && next == '^')
            next = '*';
        out += next;
        out += numbers[number(random)];
        previous = next;
    }
    return out;
}

// The floor: one left-to-right read with the usual precedence, each number
// read once with from_chars, each intermediate value written with to_chars to
// 13 significant digits and read back. As in the rules, a power's right
// operand ends at the next "+", "-", "*" or "/", so a second "^" is skipped,
// and the texts "inf" and "nan" read back as 0 (they begin with no digit):
// read as infinity, the floor would turn NaN at the first overflow and skip
// the real work of every conversion after it.
namespace floor {

double roundedThroughText(double x)
{
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 13);
    double value = 0.0;
    std::from_chars(buffer, written.ptr, value);
    return std::isfinite(value) ? value : 0.0;
}

class Reader {
public:
    explicit Reader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool atEnd() const { return at_ == end_; }
    char takeOperator() { return *at_++; }

    double operand()
    {
        double value = number();
        if (!atEnd() && *at_ == '^') {
            ++at_;
            value = roundedThroughText(std::pow(value, number()));
            while (!atEnd() && *at_ != '+' && *at_ != '-' && *at_ != '*' && *at_ != '/')
                ++at_;
        }
        return value;
    }

private:
    double number()
    {
        double value = 0.0;
        at_ = std::from_chars(at_, end_, value).ptr;
        return value;
    }

    const char* at_;
    const char* end_;
};

double evaluate(std::string_view expression)
{
    Reader in(expression);
    double sum = 0.0;
    char sumOperator = '+';
    bool firstTerm = true;
    double term = in.operand();
    const auto addTerm = [&] {
        sum = firstTerm ? term : roundedThroughText(sumOperator == '+' ? sum + term : sum - term);
        firstTerm = false;
    };
    while (!in.atEnd()) {
        const char c = in.takeOperator();
        if (c == '*' || c == '/') {
            const double right = in.operand();
            term = roundedThroughText(c == '*' ? term * right : term / right);
        } else {
            addTerm();
            sumOperator = c;
            term = in.operand();
        }
    }
    addTerm();
    return sum;
}

} // namespace floor

std::int64_t sizeOf(const benchmark::State& state) { return state.range(0); }

void BM_EvaluateMixed(benchmark::State& state)
{
    const std::string expression = mixedExpression(static_cast<std::size_t>(sizeOf(state)));
    if (calc::evaluate(expression).divisionError)
        state.SkipWithError("the expression divides by zero");
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::evaluate(expression));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(expression.size()));
    state.SetComplexityN(sizeOf(state));
}

void BM_Floor(benchmark::State& state)
{
    const std::string expression = mixedExpression(static_cast<std::size_t>(sizeOf(state)));
    for (auto _ : state)
        benchmark::DoNotOptimize(floor::evaluate(expression));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(expression.size()));
}

constexpr int megabyte = 1 << 20;

BENCHMARK(BM_EvaluateMixed)
    ->Arg(1 << 10)
    ->Arg(10 << 10)
    ->Arg(100 << 10)
    ->Arg(megabyte)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_Floor)->Arg(megabyte)->Unit(benchmark::kMillisecond);

// The console report, plus the ratio of the evaluator to the floor on 1 MB.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median, which comes after the single runs, counts.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type == Run::RT_Iteration || median) && !run.error_occurred)
                cpuMs_[run.run_name.function_name + '/' + run.run_name.args] = run.GetAdjustedCPUTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const std::string size = std::to_string(megabyte);
        const auto evaluator = cpuMs_.find(std::string("BM_EvaluateMixed/").append(size));
        const auto floor = cpuMs_.find(std::string("BM_Floor/").append(size));
        if (evaluator != cpuMs_.end() && floor != cpuMs_.end() && floor->second > 0)
            std::printf("evaluator / floor on 1 MB (CPU time): %.2f (target <= 1.50)\n",
                        evaluator->second / floor->second);
    }

private:
    std::map<std::string, double> cpuMs_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
