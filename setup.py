"""Builds the Python package's module with the project's CMake.

The engine is compiled by the same CMakeLists.txt, with the same flags, as
the C++ build; CMake's PHYSICS_PYTHON_PACKAGE builds the engine, its drawing
layer and the module alone, each in batches of its sources (a unity build),
which halves the time an install takes and gives the same bits (the test
python_pip_install checks the sandbox's state hash against sandbox-run's). Extra CMake arguments come from $CMAKE_ARGS, and
the build's scratch files go to $VERLETWORLD_BUILD_BASE (build/python-package
when unset), away from the C++ build's own build/ tree.
"""

import os
import shlex
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = os.path.dirname(os.path.abspath(__file__))
BUILD_BASE = os.path.abspath(
    os.environ.get("VERLETWORLD_BUILD_BASE", os.path.join(ROOT, "build", "python-package")))


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        output = os.path.dirname(os.path.abspath(self.get_ext_fullpath(ext.name)))
        work = os.path.join(BUILD_BASE, "cmake")
        configure = [
            "cmake", "-S", ROOT, "-B", work,
            "-DPHYSICS_PYTHON_PACKAGE=ON",
            "-DCMAKE_UNITY_BUILD=ON",
            f"-DPython_EXECUTABLE={sys.executable}",
            f"-DPHYSICS_PYTHON_OUTPUT_DIRECTORY={output}",
        ]
        if shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        configure += shlex.split(os.environ.get("CMAKE_ARGS", ""))
        subprocess.run(configure, check=True)
        jobs = str(self.parallel or os.cpu_count() or 1)
        subprocess.run(["cmake", "--build", work, "--target", "verletworld", "-j", jobs],
                       check=True)


os.makedirs(BUILD_BASE, exist_ok=True)
setup(
    ext_modules=[CMakeExtension("verletworld")],
    cmdclass={"build_ext": CMakeBuild},
    options={"build": {"build_base": BUILD_BASE}, "egg_info": {"egg_base": BUILD_BASE}},
)
