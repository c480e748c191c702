#include "app/options.h"
#include "platform/content/content.h"

namespace Veldra {
namespace {

ExitStatus Run(const Options& options) {
    const std::unique_ptr<Content> content = Content::Load(options.contentDirectory);
    for (const std::string& error : content->Errors()) fmt::print(stderr, "{}\n", error);
    if (!content->Errors().empty()) return ExitCannotRun;
    if (options.checkContent) fmt::print("The content is sound: {} entries.\n", content->All<Asset>().size());
    return ExitFine;
}

}  // namespace
}  // namespace Veldra

int main(int argc, char** argv) {
    const auto parsed = Veldra::ParseOptions(argc, argv);
    if (const auto* status = std::get_if<Veldra::ExitStatus>(&parsed)) return *status;
    return Veldra::Run(std::get<Veldra::Options>(parsed));
}
