/*
 * Turns argv into a CommandLine. --help and --version are found by hand before CLI11 runs, so they
 * win whatever else is given. Otherwise CLI11 reads one or two positionals and the options. A
 * parse error is reworded in Chinese and returned with the usage exit code. The first positional
 * becomes the command, and the second, when given, becomes the drawing.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <string_view>

#include "app/drawing_run.h"
#include "member/form1.h"

namespace bexel::app {
namespace {

// The usage that --help prints and UsageText returns.
constexpr std::string_view kUsage = R"(用法：
  trabex FILE.dxf
  trabex new FILE.dxf [--force]
  trabex COMMAND FILE.dxf [--script FILE] [--report FILE.json] [--png FILE.png]
                          [--bom FILE.csv] [--pick X,Y ...] [--gui | --headless]
  trabex help [FILE.dxf] [--script FILE] [--report FILE.json] [--gui | --headless]
  trabex --help | --version

  FILE.dxf            在绘图窗口中打开图形：命令行输入命令（TB 等），在图中点取（需要显示器）
  new                 按样板生成新图形 FILE.dxf（文件名须以 .dxf 结尾）
  COMMAND             要运行的命令：全名（Trabex、deltbs、deltbf、pjbsc、DaKongHG）或简称（TB 等）
  help                打开帮助对话框（简化命令、工具条）；图形文件可省略
  --force             new：覆盖已有的文件
  --script FILE       按脚本操作对话框（无窗口运行；与 --gui 同用时在窗口上执行）
  --report FILE.json  把对话框显示和返回的内容写成 JSON
  --png FILE.png      把关闭对话框时的预览图保存为 PNG
  --bom FILE.csv      把所绘构件的材料表写成 CSV（UTF-8，带 BOM）
  --pick X,Y          事先给定的选点（可多次给出，按顺序使用）
  --gui               显示对话框窗口
  --headless          不显示窗口（需要 --script）
  --help              显示本说明
  --version           显示版本

退出码：0 完成（已绘制或已取消），1 命令失败或图形未能保存，2 图形无法读取或写入
（文件夹、不存在、已存在而未加 --force），3 脚本有误或与对话框不符，4 图形缺少样板的
图层或样式，5 命令行有误或命令未知。
)";

// What CLI11 found wrong, in the program's words.
std::string Problem(const CLI::ParseError& error) {
  const std::string what = error.what();
  // Returns the message after the marker, or an empty string when the marker is absent.
  const auto after = [&what](std::string_view marker) {
    const std::size_t at = what.find(marker);
    return at == std::string::npos ? std::string() : what.substr(at + marker.size());
  };
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr ||
      dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    // The positional option's own name appears in its message, which tells a missing command or
    // drawing apart from an option lacking its value.
    if (what.find("COMMAND FILE") != std::string::npos) return "需要命令（或 new）和图形文件两个参数";
    // The option's name is taken as the message up to its first colon or space.
    return "选项缺少它的值：" + what.substr(0, what.find_first_of(": "));
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    return "不认识的参数：" + after("expected: ");
  }
  if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) return "--gui 和 --headless 不能同时使用";
  return "无法理解的命令行";
}

// Checks every argument after the program name for either spelling. A match anywhere counts, even
// one given as another option's value.
bool Asked(int argc, char** argv, std::string_view a, std::string_view b) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == a || argv[i] == b) return true;
  }
  return false;
}

}  // namespace

std::string UsageText() { return std::string(kUsage); }

std::string VersionText() { return "trabex：" + std::string(member::kForm1Caption) + "，焊接H型钢构件设计"; }

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
  if (Asked(argc, argv, "-h", "--help")) {
    std::cout << kUsage;
    return {std::nullopt, kExitOk};
  }
  if (Asked(argc, argv, "-V", "--version")) {
    std::cout << VersionText() << "\n";
    return {std::nullopt, kExitOk};
  }
  CLI::App cli;
  // Removes CLI11's own help flag, because --help was answered above with the Chinese usage.
  cli.set_help_flag();
  CommandLine line;
  std::vector<std::string> positional;
  // One or two positionals are taken, so "trabex help" alone is accepted.
  cli.add_option("COMMAND FILE", positional)->required()->expected(1, 2);
  cli.add_flag("--force", line.force);
  cli.add_option("--script", line.script);
  cli.add_option("--report", line.report);
  cli.add_option("--png", line.png);
  cli.add_option("--bom", line.bom);
  cli.add_option("--pick", line.picks);
  auto* gui = cli.add_flag("--gui", line.gui);
  cli.add_flag("--headless", line.headless)->excludes(gui);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    std::cerr << "命令行有误：" << Problem(error) << "（用法见 trabex --help）\n";
    return {std::nullopt, kExitUsage};
  }
  // required() ensures that a successful parse leaves at least one positional, so index 0 exists.
  line.command = positional[0];
  if (positional.size() > 1) line.drawing = positional[1];
  return {line, kExitOk};
}

}  // namespace bexel::app
