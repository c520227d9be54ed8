#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/drawing_run.h"

namespace bexel::app {

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
  CLI::App cli{"trabex：焊接H型钢构件设计。trabex new FILE.dxf 按样板生成图形；trabex TB FILE.dxf 运行构件命令。"};
  CommandLine line;
  std::vector<std::string> positional;
  cli.add_option("COMMAND FILE", positional, "new 或命令名（Trabex、TB、help），以及图形文件（DXF；help 可省略）")
      ->required()
      ->expected(1, 2);
  cli.add_flag("--force", line.force, "new：覆盖已有的文件");
  cli.add_option("--script", line.script, "按脚本操作对话框（无窗口运行）")->check(CLI::ExistingFile);
  cli.add_option("--report", line.report, "把对话框显示和返回的内容写成 JSON");
  cli.add_option("--png", line.png, "把预览图保存为 PNG");
  cli.add_option("--pick", line.picks, "事先给定的选点 X,Y（按顺序使用）");
  auto* gui = cli.add_flag("--gui", line.gui, "显示对话框窗口（脚本在窗口上执行）");
  cli.add_flag("--headless", line.headless, "不显示窗口")->excludes(gui);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int code = cli.exit(error);
    return {std::nullopt, code == 0 ? kExitOk : kExitUsage};
  }
  line.command = positional[0];
  if (positional.size() > 1) line.drawing = positional[1];
  return {line, kExitOk};
}

}  // namespace bexel::app
