#include "cli/output_file.h"

std::unique_ptr<OutputTarget> OutputTarget::StandardOutput() {
    return std::unique_ptr<OutputTarget>(new OutputTarget(files::ReplacingFile::StandardOutput()));
}

std::unique_ptr<OutputTarget> OutputTarget::File(const std::string& path) {
    if (path == "-") return StandardOutput();
    return std::unique_ptr<OutputTarget>(new OutputTarget(files::ReplacingFile::Open(path)));
}
